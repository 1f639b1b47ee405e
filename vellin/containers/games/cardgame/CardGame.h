#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "vellin/containers/games/cardgame/Card.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace vellin {

// The controller of a game of pairs. It deals the ids of its prop `cardIDs`, each twice and in
// a random order, to its card children in display order; locks every card while one turns;
// and compares the two open cards: a pair stays open and inert, two different cards turn back
// after a second. Deciding when the game is over is left to the deriving game, which restarts
// it with reset. Only subclasses are made.
class CardGame : public platform::Classed<CardGame, ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  static const PropertyTable& staticPropertyTable();
  const PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // The prop: deals the ids, each twice, shuffled. The given list is not changed.
  void setCardIDs(const std::vector<std::int32_t>& ids);
  // Deals a new random order: every card closed, face down, unmatched and active. Stops every
  // tween and delayed call of the program.
  virtual void reset();
  // Empties the game and stops every tween and delayed call of the program, pending closes
  // of a failed pair included.
  void destroy() override;

 protected:
  // Gathers the card children, gives card i the dealt id i and listens to every card.
  void initWithComponents() override;
  // A card's open or close report: records or forgets the card, then compares the two open
  // cards or activates every card.
  virtual void cardStateChanged(platform::Event& event);
  // Compares the two open cards: a pair is marked matched, two different cards close after a
  // second, during which every card stays locked.
  virtual void checkMatch();
  // A click on any card: locks every card until a card reports.
  virtual void cardStateChanging(platform::Event& event);
  // Activates (on) or deactivates every card, in display order.
  void cardsInteraction(bool on);

  // The card children, in display order.
  std::vector<std::shared_ptr<Card>> cards;
  // The open cards not yet compared, in the order in which they opened; at most two.
  std::vector<std::shared_ptr<Card>> activeCards;
  // The dealt ids: entry i belongs to card i.
  std::vector<std::int32_t> _cardIDs;

 private:
  // Gives card i its dealt id; a card beyond the dealt ids keeps the id it has.
  void dealTo(std::size_t i);
  std::shared_ptr<Card> cardOf(const platform::Event& event) const;
};

}  // namespace vellin
