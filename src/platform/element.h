// The state of one interface element, addressed by a stable path, and the registry that tracks
// which elements changed since the shell last drew them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace sapper::ui {

struct ElementState {
    bool active = true;
    // Drawn as if shown while every rule still reads it as hidden: woken for a moment so the
    // window prepares it before its first real show.
    bool awake = false;
    float alpha = 1.0f;
    Color color;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees
    Vec2 position;          // anchored position, reference-canvas units
    Vec2 size;
    std::string sprite;
    std::string text;
    std::string font;
    float fontSize = 0.0f;
    float fill = 1.0f;
    bool interactable = true;
    int order = 0;  // sibling order

    bool operator==(const ElementState&) const = default;
};

class ElementRegistry;

// Components own their elements as fields; an element registers itself for its lifetime.
class Element {
  public:
    Element(ElementRegistry& registry, std::string path, ElementState initial = {});
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& path() const { return path_; }
    const ElementState& state() const { return state_; }

    bool active() const { return state_.active; }
    bool awake() const { return state_.awake; }
    float alpha() const { return state_.alpha; }
    const Color& color() const { return state_.color; }
    Vec2 scale() const { return state_.scale; }
    float rotation() const { return state_.rotation; }
    Vec2 position() const { return state_.position; }
    Vec2 size() const { return state_.size; }
    const std::string& sprite() const { return state_.sprite; }
    const std::string& text() const { return state_.text; }
    const std::string& font() const { return state_.font; }
    float fontSize() const { return state_.fontSize; }
    float fill() const { return state_.fill; }
    bool interactable() const { return state_.interactable; }
    int order() const { return state_.order; }

    void SetActive(bool v) { Change(state_.active, v); }
    void SetAwake(bool v) { Change(state_.awake, v); }
    void SetAlpha(float v) { Change(state_.alpha, v); }
    void SetColor(const Color& v) { Change(state_.color, v); }
    void SetScale(Vec2 v) { Change(state_.scale, v); }
    void SetScale(float v) { Change(state_.scale, Vec2{v, v}); }
    void SetRotation(float v) { Change(state_.rotation, v); }
    void SetPosition(Vec2 v) { Change(state_.position, v); }
    void SetSize(Vec2 v) { Change(state_.size, v); }
    void SetSprite(std::string_view v) { ChangeText(state_.sprite, v); }
    void SetText(std::string_view v) { ChangeText(state_.text, v); }
    void SetFont(std::string_view v) { ChangeText(state_.font, v); }
    void SetFontSize(float v) { Change(state_.fontSize, v); }
    void SetFill(float v) { Change(state_.fill, v); }
    void SetInteractable(bool v) { Change(state_.interactable, v); }
    void SetOrder(int v) { Change(state_.order, v); }
    // Every property at once.
    void SetState(const ElementState& v) { Change(state_, v); }

    // Property names and values as the script runner prints them, in a fixed order.
    std::vector<std::pair<std::string, std::string>> Describe() const;

  private:
    friend class ElementRegistry;

    template <typename T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }
    void ChangeText(std::string& field, std::string_view value) {
        if (field == value) return;
        field.assign(value);
        MarkDirty();
    }
    void MarkDirty();

    ElementRegistry& registry_;
    std::string path_;
    ElementState state_;
    bool dirty_ = true;
};

class ElementRegistry {
  public:
    Element* Find(std::string_view path) const;
    std::vector<std::string> Paths() const;

    // The elements changed since the last call, each once, in order of first change. The list is
    // the registry's own and lives until the next call; an element destroyed meanwhile reads as
    // null. Taking it every frame allocates nothing once the lists have grown.
    const std::vector<const Element*>& TakeDirty();

  private:
    friend class Element;
    void Add(Element& element);
    void Remove(Element& element);

    // Looks paths up as views, with no string made per lookup.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const {
            return std::hash<std::string_view>{}(path);
        }
    };

    std::unordered_map<std::string, Element*, PathHash, std::equal_to<>> elements_;
    std::vector<Element*> dirty_;
    std::vector<const Element*> taken_;
};

}  // namespace sapper::ui
