#pragma once

namespace platform {

// Visits a variant with one lambda per alternative: std::visit(Overloaded{[](A&) {}, ...}, v).
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace platform
