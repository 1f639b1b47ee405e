/*
 * Runs the rounds of a pairs game on the events its cards send. A click locks every card, the
 * clicked card turns, and its report either unlocks the cards or, with two cards open, leads to
 * the comparison. activeCards carries the state between reports, while cards and _cardIDs run in
 * parallel by index. The ids have to be set before the components are gathered, since the first
 * deal happens there.
 */
#include "vellin/containers/games/cardgame/CardGame.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/utils/Randomizer.h"

namespace vellin {

const platform::ClassInfo& CardGame::staticClassInfo() {
  static const platform::ClassInfo info("vellin.containers.games.cardgame.CardGame",
                                        &ControllerWithPH::staticClassInfo(), {},
                                        /*isAbstract=*/true);
  return info;
}

const PropertyTable& CardGame::staticPropertyTable() {
  static const PropertyTable table(&ControllerWithPH::staticPropertyTable(),
                                   {PropertyTable::setter("cardIDs", &CardGame::setCardIDs)});
  return table;
}

void CardGame::setCardIDs(const std::vector<std::int32_t>& ids) {
  _cardIDs = ids;
  // With ids 3 and 7 the list becomes 3, 7, 3, 7 before the shuffle, so a full deal takes twice as
  // many cards as ids.
  _cardIDs.insert(_cardIDs.end(), ids.begin(), ids.end());
  toolkit::Randomizer::randomizeCollection(_cardIDs);
}

void CardGame::initWithComponents() {
  cards.clear();
  collectChildrenToVector(cards);
  // A mismatch is only logged and the deal goes on: with six cards and four dealt ids, cards 4 and
  // 5 keep the id they had.
  if (cards.size() != _cardIDs.size()) {
    log("has " + std::to_string(cards.size()) + " cards for " + std::to_string(_cardIDs.size()) +
        " dealt ids");
  }
  for (std::size_t i = 0; i < cards.size(); ++i) {
    dealTo(i);
    const auto& card = cards[i];
    card->addEventListener(platform::Event::OPEN,
                           platform::Listener::bind(this, &CardGame::cardStateChanged));
    card->addEventListener(platform::Event::CLOSE,
                           platform::Listener::bind(this, &CardGame::cardStateChanged));
    card->addEventListener(toolkit::ButtonEvent::CLICKED,
                           platform::Listener::bind(this, &CardGame::cardStateChanging));
  }
}

void CardGame::cardStateChanged(platform::Event& event) {
  auto card = cardOf(event);
  if (event.type() == platform::Event::OPEN) {
    activeCards.push_back(card);
    // The first open card falls through to the unlock below so that a second can be clicked; the
    // second returns early, because checkMatch decides whether the cards are unlocked.
    if (activeCards.size() > 1) {
      checkMatch();
      return;
    }
  } else {
    // After a failed pair the list is already empty and this removes nothing; it matters when a
    // lone open card is clicked shut.
    std::erase(activeCards, card);
  }
  cardsInteraction(true);
}

void CardGame::checkMatch() {
  const auto first = activeCards.at(0);
  const auto second = activeCards.at(1);
  if (first->id() == second->id()) {
    first->indicateCorrect();
    second->indicateCorrect();
    // Unlocking has to follow the marking, since activate passes over only those cards already
    // marked as matched.
    cardsInteraction(true);
  } else {
    for (const auto& card : {first, second}) {
      card->indicateWrong();
      platform::Runtime::current().tweens().delayedCall(
          1, platform::Callback<void()>::bind(card.get(), &Card::close));
    }
  }
  activeCards = {};
}

void CardGame::cardStateChanging(platform::Event&) {
  cardsInteraction(false);
}

void CardGame::cardsInteraction(bool on) {
  for (const auto& card : cards) {
    if (on)
      card->activate();
    else
      card->deactivate();
  }
}

void CardGame::reset() {
  toolkit::Randomizer::randomizeCollection(_cardIDs);
  activeCards = {};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->reset();
    cardsInteraction(true);
    dealTo(i);
  }
}

void CardGame::destroy() {
  ControllerWithPH::destroy();
  cards = {};
  activeCards = {};
  platform::Runtime::current().tweens().killAll();
}

void CardGame::dealTo(std::size_t i) {
  if (i < _cardIDs.size())
    cards[i]->setId(_cardIDs[i]);
}

std::shared_ptr<Card> CardGame::cardOf(const platform::Event& event) const {
  auto found = std::find_if(cards.begin(), cards.end(), [&event](const auto& card) {
    return card.get() == event.currentTarget();
  });
  assert(found != cards.end() && "a card the game does not hold reported to it");
  return *found;
}

}  // namespace vellin
