// The hero's states. To add one, define its MakeState in its own file and name it here.
#include "player/state_base.h"

namespace piying {
namespace {

template <Player_StateName_Type name>
void Add(PlayerController& hero) {
  std::unique_ptr<Player_StateBase> state = MakeState<name>();
  state->Init(*hero._Data());
  hero._FSM.AddState(name, std::move(state));
}

}  // namespace

void PlayerController::F_初始化状态() {
  using enum Player_StateName_Type;
  Add<正常移动>(*this);
  Add<跳跃重击>(*this);
  Add<完美闪避>(*this);
  Add<释放蓄力>(*this);
  Add<聚形散气>(*this);
  Add<猴子猴孙>(*this);
  Add<广智救我>(*this);
  Add<破隐一击>(*this);
  Add<破棍式>(*this);
  Add<斩棍式>(*this);
  Add<定身术>(*this);
  Add<出租云>(*this);
  Add<轻棍1>(*this);
  Add<轻棍2>(*this);
  Add<轻棍3>(*this);
  Add<棍花>(*this);
  Add<跳跃>(*this);
  Add<受击>(*this);
  Add<翻滚>(*this);
  Add<蓄力>(*this);
  Add<喝酒>(*this);
  Add<死亡>(*this);
  Add<打坐>(*this);
  Add<精魄>(*this);
  Add<划沙>(*this);
  Add<打飞机>(*this);
  Add<AK>(*this);
  Add<爆竹>(*this);
  Add<下地狱100层>(*this);
}

}  // namespace piying
