/*
 * Finds the sound files that suit an item or a tool by looking for known words in its name. The
 * public functions differ in their tables alone and share one search, which takes the first row
 * that fits and turns its line names into paths. They return the whole choice; picking one at
 * random is left to the caller.
 */
#include "Classes/scene/makeup/ModelVoiceLines.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace pearl {
namespace {

// Holds views, not copies, so the words and lines must outlive it; string literals do.
struct Occasion {
    /// A name that holds any of these words fits.
    std::vector<std::string_view> words;
    std::vector<std::string_view> lines;
};

ModelVoiceLines::Lines linesOfFirstFit(std::string_view name, const std::vector<Occasion>& occasions) {
    ModelVoiceLines::Lines files;
    for (const Occasion& occasion : occasions) {
        if (std::ranges::none_of(occasion.words, [name](auto word) { return contains(name, word); })) continue;
        for (const std::string_view line : occasion.lines) files.push_back(formatted("sound/model/%s.mp3", line));
        // Rows are not merged: the first that fits decides, so a narrower word has to stand before
        // a wider one.
        break;
    }
    return files;
}

}  // namespace

ModelVoiceLines::Lines ModelVoiceLines::onWearing(std::string_view category) {
    static const std::vector<Occasion> kOccasions = {
        {{"earings"}, {"twinkle", "fantastic", "great_choice"}},
        {{"necklace"}, {"gorgeous", "fabulous", "splendid", "this_is_my_favorite"}},
        {{"headwear"}, {"great_choice", "sweet", "this_is_perfect_for_me", "you_are_reading_my_mind"}},
        {{"mascara"}, {"amazing", "make_make_it_more_dramatic", "make_glitters_on_my_eyes", "well_done"}},
    };
    return linesOfFirstFit(category, kOccasions);
}

ModelVoiceLines::Lines ModelVoiceLines::afterUsing(std::string_view toolTag) {
    // Built at the first call and then kept. A tag that holds "bling_eye_shadow" also holds
    // "eye_shadow" and so gets the five lines of the first row.
    static const std::vector<Occasion> kOccasions = {
        {{"eyebrow_pencil", "eye_liner", "eye_shadow"},
         {"fantastic", "great_choice", "cool", "this_is_perfect_for_me", "awesome"}},
        {{"blusher"},
         {"make_i_love_this_palette", "make_you_have_great_eye_for_fashion", "make_shall_we_try_another_one", "sweet"}},
        {{"rouge", "lip_gross"}, {"make_stunning_color", "love_it", "fantastic", "cool"}},
    };
    return linesOfFirstFit(toolTag, kOccasions);
}

ModelVoiceLines::Lines ModelVoiceLines::onStrokeOf(std::string_view toolTag) {
    // The table is a temporary that lasts until the call returns; the result holds strings of its
    // own and does not depend on it.
    return linesOfFirstFit(
        toolTag, {{{"mascara"}, {"make_shining_mascara", "stunning", "make_amazing", "so_pretty", "make_wow"}}});
}

}  // namespace pearl
