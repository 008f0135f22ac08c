// Element registration and dirty tracking.
#include "platform/element.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace sapper::ui {

namespace {

// Connects elements to their registry: construction enters an element under its path, destruction
// takes it out, and changes in between queue it for the next TakeDirty. An element's dirty_ flag
// and the registry's dirty_ list work as a pair, the flag being true while the element waits in
// the list. Describe turns the state into text, with numbers in the short "%g" form, so 1.0 prints
// as "1".
std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string Pair(Vec2 v) { return Number(v.x) + "," + Number(v.y); }

}  // namespace

Element::Element(ElementRegistry& registry, std::string path, ElementState initial)
    : registry_(registry), path_(std::move(path)), state_(std::move(initial)) {
    registry_.Add(*this);
}

Element::~Element() { registry_.Remove(*this); }

void Element::MarkDirty() {
    // A second change before the next TakeDirty stops here, which keeps the element in the list
    // once and at the place of its first change.
    if (dirty_) return;
    dirty_ = true;
    registry_.dirty_.push_back(this);
}

std::vector<std::pair<std::string, std::string>> Element::Describe() const {
    const auto& s = state_;
    char color[48];
    std::snprintf(color, sizeof color, "%s,%s,%s,%s", Number(s.color.r).c_str(),
                  Number(s.color.g).c_str(), Number(s.color.b).c_str(), Number(s.color.a).c_str());
    return {{"active", s.active ? "true" : "false"},
            {"alpha", Number(s.alpha)},
            {"color", color},
            {"scale", Pair(s.scale)},
            {"rotation", Number(s.rotation)},
            {"position", Pair(s.position)},
            {"size", Pair(s.size)},
            {"sprite", s.sprite},
            {"text", s.text},
            {"font", s.font},
            {"fontSize", Number(s.fontSize)},
            {"fill", Number(s.fill)},
            {"interactable", s.interactable ? "true" : "false"},
            {"order", std::to_string(s.order)}};
}

Element* ElementRegistry::Find(std::string_view path) const {
    auto it = elements_.find(path);
    return it == elements_.end() ? nullptr : it->second;
}

std::vector<std::string> ElementRegistry::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(elements_.size());
    for (const auto& [path, element] : elements_) paths.push_back(path);
    // The map has no order of its own, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

const std::vector<const Element*>& ElementRegistry::TakeDirty() {
    taken_.assign(dirty_.begin(), dirty_.end());
    // Lowering the flags lets the next change queue the element again; one left raised would make
    // MarkDirty ignore it.
    for (Element* element : dirty_) element->dirty_ = false;
    dirty_.clear();
    return taken_;
}

void ElementRegistry::Add(Element& element) {
    // Two elements on one path would make the shell draw the wrong one: a wiring fault.
    if (!elements_.emplace(element.path_, &element).second) {
        // Thrown from within Element's constructor, so the destructor does not run and the first
        // element keeps its entry.
        throw std::logic_error("duplicate element path " + element.path_);
    }
    // Queued directly because a new element starts with dirty_ true, and MarkDirty would return
    // early.
    dirty_.push_back(&element);
}

void ElementRegistry::Remove(Element& element) {
    elements_.erase(element.path_);
    // The pending list can shrink, but the taken one keeps its length and gets a null instead, so
    // a walk over it stays valid.
    dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), &element), dirty_.end());
    // The shell may be walking the taken list while a reaction destroys an element.
    std::replace(taken_.begin(), taken_.end(), static_cast<const Element*>(&element),
                 static_cast<const Element*>(nullptr));
}

}  // namespace sapper::ui
