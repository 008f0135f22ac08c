// One kind of dialog inside the dialog window: a root element that says the kind shows, and an
// ordered list of panel elements whose positions the dialog logic switches.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/element.h"

namespace sapper {

class DialogGroup {
  public:
    // A position whose element another component owns (a reward button of the economy); at kRoot,
    // the root itself (a kind whose component sits below game flow and asks whether it shows).
    using Shared = std::pair<std::size_t, ui::Element*>;
    static constexpr std::size_t kRoot = std::numeric_limits<std::size_t>::max();

    // Root "dialog/<name>", positions "<root>/<i>" for i below count, except the shared ones.
    // `rays`: the pair of ray images that turn behind this kind, for a win kind.
    DialogGroup(ui::ElementRegistry& registry, const std::string& name, std::size_t count,
                std::vector<Shared> shared, std::optional<std::size_t> rays);

    const std::string& name() const { return name_; }
    std::size_t size() const { return at_.size(); }
    ui::Element& operator[](std::size_t i) { return *at_.at(i); }
    const ui::Element& operator[](std::size_t i) const { return *at_.at(i); }
    const std::optional<std::size_t>& rays() const { return rays_; }

    // Every position and the root.
    void ShowAll();
    void HideAll();
    void Show(std::initializer_list<std::size_t> positions);
    void Hide(std::initializer_list<std::size_t> positions);
    bool Showing() const { return root.active(); }

  private:
    std::unique_ptr<ui::Element> ownedRoot_;

  public:
    ui::Element& root;

  private:
    std::string name_;
    std::vector<std::unique_ptr<ui::Element>> owned_;
    std::vector<ui::Element*> at_;
    std::optional<std::size_t> rays_;
};

}  // namespace sapper
