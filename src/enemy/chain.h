// A boss's chains as tables. A chain is the moves it plays one after another, with what it does
// itself between them; where it forks, a fresh draw or the state of the fight, asked only when the
// chain gets there, picks the way on; a run that several chains share is written once and named.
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
  using Action = std::function<void(State&)>;

  // A move: one of the state's routines, or a call that gives it its arguments.
  template <std::invocable<State&> F>
  ChainStep(F move) : move(std::move(move)) {}  // NOLINT: a table lists its moves bare
  // A run of moves that several chains share, played where it stands.
  ChainStep(Chain<State> run) : then(std::move(run)) {}  // NOLINT: and its runs too

  Move move;
  // Played in the chain's own routine even where the chain starts its moves apart.
  bool here = false;
  // A fork: `then` when the test holds, else `otherwise`; with no test and no move, a run.
  Test test;
  Chain<State> then, otherwise;
  // Something the chain does itself on its way, in no time: no move, no wait.
  Action action;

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
  // A move given its arguments when the table is written, as in With(&S::Cor_x, 0.2f).
  template <class F, class... Args>
  static Step With(F move, Args... args) {
    return Step([move, args...](State& state) { return std::invoke(move, state, args...); });
  }
  // A move the chain plays itself: stopping the chain stops it too.
  template <class F>
  static Step Here(F move) {
    Step step(std::move(move));
    step.here = true;
    return step;
  }
  // Something the chain does between its moves, such as letting the hero through, in no time.
  template <class F>
  static Step Do(F action) {
    Step step;
    step.action = std::move(action);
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
