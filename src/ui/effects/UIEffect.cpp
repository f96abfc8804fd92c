/*
 * Declares the setting that tells a panel whether to play this effect in its transitions.
 */
#include "ui/effects/UIEffect.h"

#include "engine/content/Fields.h"

void UIPanelEffect::Declare(Fields& fields) { fields.Add("autoPlayOnTransition", autoPlayOnTransition); }
