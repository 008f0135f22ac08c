// Typing text out by whole UTF-8 characters.
#include "presentation/anim_typewriter.h"

#include <algorithm>

#include "platform/element.h"

namespace sapper {

TypeWriter::TypeWriter(AnimKit& kit, ui::Element& shown, const ui::Element* source)
    : KitPart(kit, shown), source_(source) {
    WantsFrames();
}

void TypeWriter::OnEnable() {
    // Switched off mid-way, the element holds only the start of the text: keep the whole one.
    if (source_ != nullptr) {
        full_ = source_->text();
    } else if (!typing_) {
        full_ = element_.text();
    }
    ends_.clear();
    for (std::size_t i = 0; i < full_.size(); ++i) {
        const auto byte = static_cast<unsigned char>(full_[i]);
        if ((byte & 0xC0) != 0x80 && i > 0) ends_.push_back(i);
    }
    if (!full_.empty()) ends_.push_back(full_.size());
    counter_ = 0;
    timer_ = 0.0;
    typing_ = true;
    Tick();
}

void TypeWriter::Frame(double dt) {
    if (!typing_) return;
    timer_ += dt;
    while (typing_ && timer_ + kReached >= kTick) {
        timer_ -= kTick;
        Tick();
    }
}

void TypeWriter::Tick() {
    const int n = static_cast<int>(ends_.size());
    // Held at n: a wrap-around by the character count could step over n and never finish.
    const int shown = std::min(counter_, n);
    element_.SetText(std::string_view(full_).substr(0, shown == 0 ? 0 : ends_[shown - 1]));
    counter_ += std::max(1, charactersPerFrame);
    if (shown < n) return;
    typing_ = false;
    for (ui::Element* object : gameObjectsToEnable) {
        if (object != nullptr) object->SetActive(true);
    }
}

}  // namespace sapper
