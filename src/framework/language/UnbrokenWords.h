#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "framework/language/ZQBaseLanguage.h"

struct Node;

namespace ZQ::Base::Language {

// The words of each language that a line never splits, though the dictionary that finds the words of Chinese and
// Japanese does not know them and parts them: the game's own names and terms. They are listed under the name of their
// language's translation file, in `Vexarion/Language/UnbrokenWords.yaml` beside the translations.
class UnbrokenWords final : public Asset {
public:
    // That of the game's texts.
    static std::shared_ptr<const UnbrokenWords> Load();

    std::vector<std::string> Of(ZQBaseLanguage language) const;

    void Declare(Fields& fields) override;

private:
    // A word of at least two characters, and without spaces, since a line may end at a space anyway.
    struct Word {
        std::string text;
        static Word FromNode(const Node& node);
    };

    std::map<ZQBaseLanguage, std::vector<Word>> listed;
};

}  // namespace ZQ::Base::Language
