#pragma once
// The poses of every action row, as functions of the time through the row.

#include "Figure.h"

namespace qv::assetgen {

enum class Action { Stand = 0, Move, Hurt, Attack, Skill1, Skill2, Special };

// t runs 0..1 through the row; `last` marks the row's final drawn frame (the hurt row
// ends on the knocked-down pose); `combo` is the strike number 0..3 of a combo attack, or -1.
Pose poseFor(const FigureStyle& style, Action action, double t, bool last, int combo);

// The nominal box of a rig in its units (width, height), to fit it into a cell.
void rigBox(const FigureStyle& style, double& width, double& height);

}  // namespace qv::assetgen
