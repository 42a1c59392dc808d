// A jointed figure: a rig, the sheet its parts are cut from, its poses and its clips. A character's
// file extends its rig's, as docs/puppets.md describes.
#pragma once

#include "engine/animation/clip.h"
#include "engine/drawing/picture.h"

namespace piying {

class Puppet {
 public:
  // A cell of the sheet, put in place.
  struct Piece {
    Rect cell;
    Affine toFigure;  // from the sheet to world units around the feet
    Color tint;
  };

  void Describe(Fields& f);
  void OnAfterDeserialize();

  const Picture& sheet() const { return *sheet_; }
  const AnimationSet& animations() const { return animations_; }
  Pose PoseAt(const Clip& clip, float time) const;
  // Back to front. `clock` drives the sway of plumes, scarves and tails.
  std::vector<Piece> Assemble(const Pose& pose, float clock) const;

 private:
  struct Cell {
    void Describe(Fields& f);
    Rect box;
    Vec2 pivot;
  };

  struct Joint {
    void Describe(Fields& f);
    std::string parentName, cellName;
    Vec2 at;
    float angle = 0;
    bool level = false;  // its angle is the figure's, whatever its parent does
    float shade = 1;
    Vec2 sway;  // degrees, and seconds per swing
    Vec2 scale{1, 1};

    size_t parent = 0;
    std::optional<Cell> cell;
    std::optional<size_t> limb;  // that it is the upper joint of
  };

  // Two bones that bend so that the joint at their end reaches a point.
  struct Limb {
    void Describe(Fields& f);
    float bend = 1;
    bool grounded = false;  // reaches from the ground below the figure, not from its own root
    std::string propName;

    size_t upper = 0, lower = 0, end = 0;
    std::optional<size_t> prop;
    float length = 0, restHeight = 0;
  };

  struct Placed {
    Vec2 position;
    float angle = 0;
  };

  size_t IndexOf(std::string_view joint) const;
  void LinkJoints();
  void LinkLimbs();
  Pose RestPose() const;
  Pose ReadPose(const Value& value, int depth = 0) const;
  std::vector<Clip::PoseKey> ReadPoses(const Clip& clip) const;
  // The angles of a limb's two bones, in the figure.
  Vec2 Reach(const Limb& limb, const JointPose& goal, const std::vector<Placed>& placed) const;

  Asset<Picture> sheet_;
  std::vector<Named<Cell>> cells_;
  std::vector<Named<Joint>> joints_;
  std::vector<Named<Limb>> limbs_;
  std::vector<std::string> orderNames_;
  std::vector<size_t> order_;
  Value poses_{Value::Kind::Record}, motions_{Value::Kind::Record};
  AnimationSet animations_;
  // The length of the legs. Poses are measured in it, so they fit every build.
  float measure_ = 1;
};

}  // namespace piying
