/*
 * Appends one decoration to the draft and fills it in through its setter; the caller supplies the
 * id, in step with the list's size.
 */
#include "levels/generator/LevelDraft.h"

namespace VX::Level::Data::Creator {

void LevelDraft::AddDecoration(int id, DecorationType type, Vec3 position, Quat rotation, float scale) {
    IDecorationDataSetter decoration = decorations.emplace_back().Setter();
    decoration.SetId(id);
    decoration.SetType(type);
    decoration.SetPosition(position);
    decoration.SetRotation(rotation);
    decoration.SetScale(scale);
}

}  // namespace VX::Level::Data::Creator
