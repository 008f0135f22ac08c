// TypeWriter: types its element's text out a few characters at a time, then switches on the
// objects that wait for it.
//
// How to attach one: `TypeWriter typing{kit, label};` (or with the element whose text it should
// type, such as a caption that follows the language) and switch the label on.
#pragma once

#include <string>
#include <vector>

#include "presentation/anim_kit.h"

namespace sapper {

class TypeWriter : public KitPart {
  public:
    static constexpr double kTick = 0.01;

    // Types `source`'s text into `shown`; without a source, the text `shown` holds as it opens.
    TypeWriter(AnimKit& kit, ui::Element& shown, const ui::Element* source = nullptr);

    void OnEnable() override;
    bool typing() const { return typing_; }

    int charactersPerFrame = 1;
    std::vector<ui::Element*> gameObjectsToEnable;

  protected:
    void Frame(double dt) override;

  private:
    void Tick();

    const ui::Element* source_;
    std::string full_;
    std::vector<std::size_t> ends_;  // byte end of each character, so a cut never splits one
    int counter_ = 0;
    double timer_ = 0.0;
    bool typing_ = false;
};

}  // namespace sapper
