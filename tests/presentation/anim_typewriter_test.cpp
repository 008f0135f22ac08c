// Typed-out text: whole characters at a time, the objects switched on at the end, and the whole
// text kept through a closing mid-way.
#include "presentation/anim_typewriter.h"

#include <string>
#include <vector>

#include "anim_fixture.h"

namespace sapper {
namespace {

// Types an element's text out one tick at a time and checks what shows after each tick. Switching
// the label on starts the typing, and Ticks then advances the tweener and the kit together,
// reading the label after each step. A frame here lasts exactly one tick, so the expected lists
// read tick by tick. The last test uses the plain fixture and a second element as the source of
// the text.
class TypeWriterTest : public AnimKitTest {
  protected:
    static constexpr double kTick = TypeWriter::kTick;

    // What the label shows after each of the next ticks, run one frame a tick.
    std::vector<std::string> Ticks(int ticks) {
        std::vector<std::string> shown;
        for (int i = 0; i < ticks; ++i) {
            tweener.Update(kTick);
            kit.Update(kTick);
            shown.push_back(label.text());
        }
        return shown;
    }

    // The label starts switched off, so a test can set its text and the typing options before
    // SetActive(true) begins the run. It is declared before typing, which is built on it.
    ui::Element label{elements, "tutorial/text", {.active = false, .text = "Да!"}};
    ui::Element next{elements, "tutorial/next", {.active = false}};
    TypeWriter typing{kit, label};
};

TEST_F(TypeWriterTest, TypesWholeCharactersThenSwitchesOnWhatWaits) {
    typing.gameObjectsToEnable = {&next};
    label.SetActive(true);
    // The first tick shows nothing and each later one adds a character. Each Cyrillic letter takes
    // two bytes in UTF-8, so stepping by bytes would show half a letter here.
    EXPECT_EQ(Ticks(4), (std::vector<std::string>{"", "Д", "Да", "Да!"}));
    EXPECT_TRUE(next.active());
    EXPECT_FALSE(typing.typing());
    EXPECT_EQ(Ticks(3), (std::vector<std::string>{"Да!", "Да!", "Да!"}));
}

TEST_F(TypeWriterTest, SeveralAFrameStillFinishesOnTheWholeText) {
    label.SetText("abcdefg");
    typing.charactersPerFrame = 3;
    typing.gameObjectsToEnable = {&next};
    label.SetActive(true);
    // Seven characters at three a tick give 0, 3, 6 and then 7: the last step has only one
    // character left to add.
    EXPECT_EQ(Ticks(4), (std::vector<std::string>{"", "abc", "abcdef", "abcdefg"}));
    EXPECT_TRUE(next.active());
}

TEST_F(TypeWriterTest, ClosedMidWayItTypesTheWholeTextNextTime) {
    label.SetActive(true);
    Ticks(1);
    label.SetActive(false);
    Ticks(1);
    label.SetActive(true);
    // The label was closed while it showed an empty string. Reopening must type the full text, not
    // take what was showing as the new text.
    EXPECT_EQ(Ticks(4).back(), "Да!");
}

TEST_F(AnimKitTest, ATypeWriterWithASourceTypesItsCurrentText) {
    ui::Element caption{elements, "captions/HELLO", {.text = "Hi"}};
    ui::Element shown{elements, "tutorial/hello", {.active = false}};
    TypeWriter typing{kit, shown, &caption};
    shown.SetActive(true);
    Run(0.1);
    EXPECT_EQ(shown.text(), "Hi");
    caption.SetText("ยินดี");
    shown.SetActive(false);
    // One frame runs while the element is off, so this covers a reopening on a later frame, not
    // one within the same frame.
    Run(kFrame);
    shown.SetActive(true);
    Run(0.1);
    EXPECT_EQ(shown.text(), "ยินดี");
}

}  // namespace
}  // namespace sapper
