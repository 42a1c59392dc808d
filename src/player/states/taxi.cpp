// Calling the cloud taxi: a whistle, and a cloud comes down where the hero stands. Only one cloud
// is about at a time, so a call sends the last one away.
#include "level/taxi_cloud.h"
#include "player/state_base.h"

namespace piying {
namespace {

class PlayerState_出租云 final : public Player_StateBase {
  void OnEnter() override {
    Halt();
    _Ani->Play("滴滴", 0);
    _Timer = _Data->_Dict_AniName_time.At("滴滴");
    _NextState = 正常移动;
    _成功释放 = false;
    if (_出租云) _出租云->F_起飞后销毁();
    _出租云 = nullptr;
  }

  void OnUpdate() override {
    if (!CountDown()) return;
    _成功释放 = true;
    ChangeState(_NextState);
  }

  void OnExit() override {
    if (_成功释放) _出租云 = _Mono组件->_C_出租云Prefab.InstantiateAt(Position());
  }

  Ref<C_出租云> _出租云;
  bool _成功释放 = false;
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::出租云>() {
  return std::make_unique<PlayerState_出租云>();
}

}  // namespace piying
