#include <gtest/gtest.h>

#include <string>

#include "core/GameLook.h"
#include "core/GameSettings.h"
#include "core/InterfaceKit.h"
#include "core/TextGroup.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace ks {
namespace {

// A language table of one rule: a key's words name the language they are read in.
std::string language = "en";
std::string WordsOf(const std::string& key) {
    return key + "@" + language;
}

TEST(TextGroup, LabelsFollowTheLanguageAndEveryTextItsFont) {
    HeadlessHarness h{GameSettings()};
    Engine& e = h.engine();
    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    language = "en";
    TextGroup group{WordsOf};
    InterfaceKit ui{e, &group};
    InterfaceKit loose{e};  // a kit without a group: its labels follow nothing
    Text* figure = ui.Label("Gold", canvas, "120", Look::TEXT_BODY, Look::OUTLINE, {0.5f, 0.5f},
                            {0, 0}, {200, 60});
    Text* title = ui.Key("Title", canvas, "D001", Look::TEXT_HEADING, Look::OUTLINE, {0.5f, 0.5f},
                         {0, 100}, {400, 90});
    Text* other = loose.Label("Other", canvas, "x2", Look::TEXT_BODY, Look::OUTLINE, {0.5f, 0.5f},
                              {0, -100}, {200, 60});
    Text* gone = ui.Key("Gone", canvas, "D002", Look::TEXT_BODY, Look::OUTLINE, {0.5f, 0.5f},
                        {0, 200}, {200, 60});
    EXPECT_EQ(title->text, "D001@en") << "a key's words are written as it is built";
    e.Destroy(gone->gameObject());
    h.Step();  // a text taken down with its screen is passed over

    struct {
        const char* language;
        bool japanese;
        const char* font;
    } cases[] = {
        {"ko", false, Look::FONT}, {"ja", true, Look::FONT_JAPANESE}, {"en", false, Look::FONT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        language = c.language;
        group.Relabel();
        group.ApplyFont(c.japanese);
        EXPECT_EQ(title->text, std::string("D001@") + c.language);
        EXPECT_EQ(figure->text, "120") << "fixed words stay";
        EXPECT_EQ(title->fontName(), c.font);
        EXPECT_EQ(figure->fontName(), c.font);
        EXPECT_EQ(other->fontName(), Look::FONT);
    }
}

}  // namespace
}  // namespace ks
