#pragma once

#include <string>

#include "engine/content/Node.h"
#include "engine/core/Event.h"
#include "engine/core/Translation.h"

// An authored field that the player reads. In content it is a plain English text; the type is what tells the
// translation check about it.
struct TranslatableText {
    static inline StaticEvent<const Node&> OnRead;

    static TranslatableText FromNode(const Node& node) {
        TranslatableText text{node.Text()};
        OnRead(node);
        return text;
    }

    std::string source;
};
