// A boss's chains as tables. A chain is the moves it plays one after another; where it forks, a
// fresh draw or the state of the fight, asked only when the chain gets there, picks the way on.
// One loop (AttackState::PlayChain) plays every table, so a chain reads like the row it comes
// from, and the draws come in the order the moves do.
#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/routine.h"

namespace piying {

template <class State>
struct ChainStep;

template <class State>
using Chain = std::vector<ChainStep<State>>;

template <class State>
struct ChainStep {
  using Move = std::function<Routine(State&)>;
  using Test = std::function<bool(State&)>;

  // A move: one of the state's routines, or a call that gives it its arguments.
  template <std::invocable<State&> F>
  ChainStep(F move) : move(std::move(move)) {}  // NOLINT: a table lists its moves bare

  Move move;
  // Played in the chain's own routine even where the chain starts its moves apart.
  bool here = false;
  // A fork: `then` when the test holds, else `otherwise`.
  Test test;
  Chain<State> then, otherwise;

 private:
  ChainStep() = default;
  template <class>
  friend struct ChainWords;
};

// The words a state writes its chains in. A state takes them in as a base of its own.
template <class State>
struct ChainWords {
  using Step = ChainStep<State>;

  // A fresh uniform draw below `chance` takes the first way.
  static Step Draw(float chance, Chain<State> then, Chain<State> otherwise = {}) {
    return Fork([chance](State&) { return Random::Value() < chance; }, std::move(then),
                std::move(otherwise));
  }
  // The state of the fight, asked when the chain gets there, takes the first way when it holds.
  template <class F>
  static Step When(F test, Chain<State> then, Chain<State> otherwise = {}) {
    return Fork(std::move(test), std::move(then), std::move(otherwise));
  }
  // One of the moves, by a fresh draw of its place among them as the chain gets there.
  static Step OneOf(std::vector<typename Step::Move> moves) {
    return Step([moves = std::move(moves)](State& state) {
      return moves[Random::Range(0, static_cast<int>(moves.size()))](state);
    });
  }
  // A move the chain plays itself: stopping the chain stops it too.
  template <class F>
  static Step Here(F move) {
    Step step(std::move(move));
    step.here = true;
    return step;
  }

 private:
  template <class F>
  static Step Fork(F test, Chain<State> then, Chain<State> otherwise) {
    Step step;
    step.test = std::move(test);
    step.then = std::move(then);
    step.otherwise = std::move(otherwise);
    return step;
  }
};

}  // namespace piying
