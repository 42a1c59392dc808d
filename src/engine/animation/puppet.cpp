#include "engine/animation/puppet.h"

#include <algorithm>

#include "engine/core/text.h"

namespace piying {
namespace {

constexpr int kDeepestDerivation = 16;

// A number is an angle; a list is [x, y] or [x, y, angle]; a record names what it sets.
void ReadJoint(const Value& value, JointPose& joint) {
  if (value.Is(Value::Kind::Number)) {
    joint.angle = value.Float();
  } else if (value.Is(Value::Kind::List)) {
    const Vec3 numbers = ReadAs<Vec3>(value);
    joint.at = numbers.xy();
    joint.holding = 0;
    if (value.List().size() > 2) joint.angle = numbers.z;
  } else {
    Fields f;
    f("at", joint.at);
    f("angle", joint.angle);
    f("scale", joint.scale);
    f("alpha", joint.alpha);
    f("hold", joint.hold);
    f.Read(value, {});
    if (value.Find("at") || value.Find("hold")) joint.holding = value.Find("hold") ? 1 : 0;
  }
}

// A leather figure is turned over as a puppeteer turns it: in one flick, halfway, and never
// shown edge-on, which would leave a sliver of it on the screen for a frame.
float TurnOver(float from, float to, float t) {
  if (from * to >= 0) return Lerp(from, to, t);
  return std::copysign(Lerp(std::abs(from), std::abs(to), t), t < 0.5f ? from : to);
}

}  // namespace

Pose Blend(const Pose& from, const Pose& to, float t, Turning turning) {
  Pose blend(to.size());
  for (size_t i = 0; i < blend.size(); ++i) {
    const JointPose &a = from[i], &b = to[i];
    const float turn = turning == Turning::AsWritten ? b.angle - a.angle
                                                     : std::remainder(b.angle - a.angle, 360.f);
    // Only the whole figure is turned over so: a part may well be drawn shrinking through zero,
    // as a staff swung round through the depth of the stage.
    const Vec2 scale =
        i == 0 ? Vec2{TurnOver(a.scale.x, b.scale.x, t), TurnOver(a.scale.y, b.scale.y, t)}
               : Lerp(a.scale, b.scale, t);
    blend[i] = {
        Lerp(a.at, b.at, t),           a.angle + turn * t,     scale, Lerp(a.alpha, b.alpha, t),
        Lerp(a.holding, b.holding, t), Lerp(a.hold, b.hold, t)};
  }
  return blend;
}

void Puppet::Cell::Describe(Fields& f) {
  f("box", box, kRequired);
  f("pivot", pivot, kRequired);
}

void Puppet::Joint::Describe(Fields& f) {
  f("parent", parentName);
  f("cell", cellName);
  f("at", at);
  f("angle", angle);
  f("scale", scale);
  f("level", level);
  f("shade", shade);
  f("sway", sway);
}

void Puppet::Limb::Describe(Fields& f) {
  f("bend", bend);
  f("grounded", grounded);
  f("holds", propName);
}

void Puppet::Describe(Fields& f) {
  f("sheet", sheet_, kRequired);
  f("cells", cells_, kRequired);
  f("joints", joints_, kRequired);
  f("limbs", limbs_);
  f("order", orderNames_, kRequired);
  f("poses", poses_);
  f("motions", motions_);
  animations_.Describe(f);
}

void Puppet::OnAfterDeserialize() {
  animations_.OnAfterDeserialize();
  LinkJoints();
  LinkLimbs();
  for (auto& [name, clip] : animations_.clips) clip.poses = ReadPoses(clip);
}

size_t Puppet::IndexOf(std::string_view joint) const {
  const auto found = std::ranges::find(joints_, joint, &Named<Joint>::name);
  if (found == joints_.end()) throw std::runtime_error(Format("there is no joint \"{}\"", joint));
  return static_cast<size_t>(found - joints_.begin());
}

void Puppet::LinkJoints() {
  if (joints_.empty()) throw std::runtime_error("expected at least one joint");
  for (size_t i = 0; i < joints_.size(); ++i) {
    auto& [name, joint] = joints_[i];
    // Most often a joint that a character misspells, and so adds to its rig's.
    if (i > 0 && joint.parentName.empty()) {
      throw std::runtime_error(Format("the joint \"{}\" has no parent", name));
    }
    if (i > 0 && (joint.parent = IndexOf(joint.parentName)) >= i) {
      throw std::runtime_error(Format("the joint \"{}\" must come after its parent", name));
    }
    if (joint.cellName.empty()) continue;
    const Cell* cell = FindNamed(cells_, joint.cellName);
    if (!cell) throw std::runtime_error(Format("there is no cell \"{}\"", joint.cellName));
    joint.cell = *cell;
  }
  for (const std::string& name : orderNames_) order_.push_back(IndexOf(name));
}

void Puppet::LinkLimbs() {
  for (size_t i = 0; i < limbs_.size(); ++i) {
    auto& [name, limb] = limbs_[i];
    limb.end = IndexOf(name);
    limb.lower = joints_[limb.end].item.parent;
    limb.upper = joints_[limb.lower].item.parent;
    const float upper = joints_[limb.lower].item.at.Length(),
                lower = joints_[limb.end].item.at.Length();
    if (limb.upper == 0 || upper == 0 || lower == 0) {
      throw std::runtime_error(Format("the limb \"{}\" needs two bones", name));
    }
    if (!limb.propName.empty() && (limb.prop = IndexOf(limb.propName)) > limb.upper) {
      throw std::runtime_error(
          Format("\"{}\" must come before the limb that holds it", limb.propName));
    }
    joints_[limb.upper].item.limb = i;
    limb.length = upper + lower;
    limb.restHeight = joints_[0].item.at.y;
    for (size_t j = limb.end; j != 0; j = joints_[j].item.parent)
      limb.restHeight += joints_[j].item.at.y;
    if (limb.grounded) measure_ = limb.length;
  }
}

Pose Puppet::RestPose() const {
  Pose pose(joints_.size());
  for (const auto& [name, limb] : limbs_) {
    if (!limb.grounded) pose[limb.end].at = {0, -1};
  }
  return pose;
}

Pose Puppet::ReadPose(const Value& value, int depth) const {
  if (depth > kDeepestDerivation) value.Fail("this pose is made from itself");
  if (value.Is(Value::Kind::String)) {
    const Value* named = poses_.Find(value.String());
    if (!named) value.Fail(Format("there is no pose \"{}\"", value.String()));
    return ReadPose(*named, depth + 1);
  }
  const Value* base = value.Find("from");
  Pose pose = base ? ReadPose(*base, depth + 1) : RestPose();
  for (const Value& joint : value.Members()) {
    if (&joint != base) Blaming(joint, [&] { ReadJoint(joint, pose[IndexOf(joint.Key())]); });
  }
  return pose;
}

// A list of [seconds, pose, ease]; or the name of a motion, whose times are fractions of the clip;
// or a lone pose.
std::vector<Clip::PoseKey> Puppet::ReadPoses(const Clip& clip) const {
  const Value& written = clip.posesWritten;
  if (written.Is(Value::Kind::Null)) return {{0, RestPose(), Ease::Step}};
  const Value* motion = written.Is(Value::Kind::String) ? motions_.Find(written.String()) : nullptr;
  if (!motion && !written.Is(Value::Kind::List)) return {{0, ReadPose(written), Ease::Step}};

  std::vector<Clip::PoseKey> keys;
  for (const Value& key : (motion ? *motion : written).List(1)) {
    const auto& words = key.List(2, 3);
    const float time = words[0].Float() * (motion ? clip.length : 1);
    if (time > clip.length || (!keys.empty() && time < keys.back().time)) {
      key.Fail("expected rising times within the clip");
    }
    keys.push_back(
        {time, ReadPose(words[1]), words.size() > 2 ? ReadAs<Ease>(words[2]) : Ease::InOutSine});
  }
  return keys;
}

Pose Puppet::PoseAt(const Clip& clip, float time) const {
  const Span span(clip.poses, time);
  return Blend(span.from->pose, span.to->pose, Eased(span.to->ease, span.t));
}

Vec2 Puppet::Reach(const Limb& limb, const JointPose& goal,
                   const std::vector<Placed>& placed) const {
  const Vec2 root = placed[limb.upper].position;
  Vec2 target = (limb.grounded ? Vec2{0, limb.restHeight} : root) + goal.at * limb.length;
  if (limb.prop) {
    const Placed& prop = placed[*limb.prop];
    target = Lerp(target, prop.position + Vec2::FromAngle(prop.angle) * goal.hold * measure_,
                  goal.holding);
  }

  // The law of cosines. A target out of reach is pointed at.
  const Vec2 upperBone = joints_[limb.lower].item.at, lowerBone = joints_[limb.end].item.at;
  const float a = upperBone.Length(), b = lowerBone.Length();
  const float c = Clamp(Distance(root, target), std::abs(a - b) + 1e-3f, a + b);
  const auto opposite = [&](float far, float near) {
    return std::acos(Clamp((near * near + c * c - far * far) / (2 * near * c), -1.f, 1.f)) /
           kRadiansPerDegree;
  };
  const float direction = (target - root).Angle();
  return {direction + limb.bend * opposite(b, a) - upperBone.Angle(),
          direction - limb.bend * opposite(a, b) - lowerBone.Angle()};
}

// The first joint carries the whole figure, so it is left out while the limbs are solved and
// applied at the end: feet that are planted in a pose turn with a somersault.
std::vector<Puppet::Piece> Puppet::Assemble(const Pose& pose, float clock) const {
  std::vector<Placed> placed(joints_.size());
  std::vector<std::optional<float>> solved(joints_.size());
  std::vector<bool> reaches(joints_.size());
  const Vec2 center = placed[0].position = joints_[0].item.at;

  for (size_t i = 1; i < joints_.size(); ++i) {
    const Joint& joint = joints_[i].item;
    const Placed& parent = placed[joint.parent];
    placed[i].position = parent.position + joint.at.Rotated(parent.angle);
    if (joint.limb) {
      const Limb& limb = limbs_[*joint.limb].item;
      const Vec2 angles = Reach(limb, pose[limb.end], placed);
      solved[limb.upper] = angles.x;
      solved[limb.lower] = angles.y;
      reaches[limb.end] = true;
    }
    // Each swaying joint lags behind the one before it.
    const float phase =
        joint.sway.y > 0 ? 360 * clock / joint.sway.y - 50 * static_cast<float>(i) : 0;
    const float own = joint.angle + pose[i].angle + joint.sway.x * Vec2::FromAngle(phase).y;
    placed[i].angle = solved[i].value_or(joint.level ? own : parent.angle + own);
    // A level joint shifts along itself, as a staff slides through the hand.
    if (!reaches[i])
      placed[i].position += (pose[i].at * measure_).Rotated(joint.level ? own : parent.angle);
  }

  const Affine figure =
      Affine::Place(center + pose[0].at * measure_, pose[0].angle, pose[0].scale) *
      Affine::Move(-center);
  std::vector<Piece> pieces;
  for (const size_t i : order_) {
    const Joint& joint = joints_[i].item;
    const float alpha = pose[i].alpha * (i == 0 ? 1 : pose[0].alpha);
    if (!joint.cell || alpha <= 0) continue;
    const Affine part = Affine::Place(placed[i].position, placed[i].angle,
                                      joint.scale * (i == 0 ? Vec2{1, 1} : pose[i].scale));
    pieces.push_back({joint.cell->box,
                      figure * part * kPictureToWorld * Affine::Move(-joint.cell->pivot),
                      {joint.shade, joint.shade, joint.shade, alpha}});
  }
  return pieces;
}

}  // namespace piying
