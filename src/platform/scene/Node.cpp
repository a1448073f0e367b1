/*
 * Keeps the tree of nodes: who owns whom, sibling order, lookup by path, copying and destruction.
 * A parent owns its children, and each child points back without owning; Adopt and Detach change
 * both sides together. Destroy takes a node out of the tree at once but only parks it in the
 * graveyard, which Scene::FreeDestroyed empties later, so code still running inside the node keeps
 * valid memory.
 */
#include "platform/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Global.h"
#include "platform/scene/Scene.h"

namespace tavinore {
namespace {

// Destroyed nodes, until the frame ends.
struct Graveyard {
  std::vector<std::unique_ptr<Node>> nodes;

  ~Graveyard() { Empty(); }
  // What a node's callbacks own may destroy further nodes as it goes.
  void Empty() {
    // The node leaves the list before it dies at the end of the pass, so its destructor may add to
    // the list, and the loop picks up what it adds.
    while (!nodes.empty()) {
      const std::unique_ptr<Node> last = std::move(nodes.back());
      nodes.pop_back();
    }
  }
};

// Looks at direct children only; of several with one name the first wins.
Node* ChildNamed(const Node& parent, std::string_view name) {
  for (const auto& child : parent.OwnedChildren()) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

// Goes breadth first: the queue holds nodes whose children are still to be compared, nearer ones
// ahead of deeper ones. The root's own name is not tested, and childless nodes are not queued.
Node* ShallowestNamed(const Node& root, std::string_view name) {
  std::vector<const Node*> queue{&root};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    if (Node* found = ChildNamed(*queue[next], name)) return found;
    for (const auto& child : queue[next]->OwnedChildren()) {
      if (child->ChildCount() > 0) queue.push_back(child.get());
    }
  }
  return nullptr;
}

}  // namespace

void Scene::FreeDestroyed() {
  Global<Graveyard>().Empty();
}

Node::Node() = default;
// Copies the properties alone. Parent, children, handlers and the destroyed flag start afresh.
Node::Node(const Node& other) : Object(other), _own(other._own) {}
Node::~Node() = default;

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(fmt::format("\"{}\" has no child {}", Path(), index));
  }
  return _children[index].get();
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

std::string Node::Path() const {
  // A nameless node shows its place, such as "#2". The recursion stops below the root, whose name
  // appears only in its own path.
  const std::string step = Name().empty() ? fmt::format("#{}", SiblingIndex()) : Name();
  return _parent && _parent->_parent ? _parent->Path() + "/" + step : step;
}

Ref<Node> Node::Adopt(std::unique_ptr<Node> child) {
  child->_parent = this;
  return _children.emplace_back(std::move(child)).get();
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise delete this
// node.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

void Node::SetParentKeepingLocal(const Ref<Node>& parent) {
  Node& adopter = *parent;
  if (!_parent) throw std::logic_error(fmt::format("\"{}\" has no parent to leave", Name()));
  // Climbing from the new parent finds both this node and its descendants; a loop would cut the
  // branch off from the root. The checks precede Detach, so a throw leaves the tree unchanged.
  for (const Node* above = &adopter; above; above = above->_parent) {
    if (above == this) throw std::logic_error(fmt::format("\"{}\" cannot go below itself", Path()));
  }
  adopter.Adopt(Detach());
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  const auto from = _parent->_children.begin() + SiblingIndex();
  const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
  // The rotation shifts just the siblings in between. In A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

std::unique_ptr<Node> Node::CloneSelf() const {
  return std::unique_ptr<Node>(new Node(*this));
}

// CloneSelf is virtual, so that each copy can keep its kind. Children are finished before their
// parent, and the topmost copy has no parent until someone adopts it.
std::unique_ptr<Node> Node::Clone() const {
  std::unique_ptr<Node> copy = CloneSelf();
  copy->_children.reserve(_children.size());
  for (const auto& child : _children) copy->_children.emplace_back(child->Clone())->_parent = copy.get();
  copy->FinishClone(*this);
  return copy;
}

void Node::Destroy() {
  // Also keeps a node below a destroyed one from being pulled out of its branch by a call of its
  // own.
  if (_destroyed) return;
  Walk([](Node& node) {
    node._destroyed = true;
    node.KillHandles();
  });
  // A node without a parent is only marked, since its memory belongs to whoever holds it.
  if (_parent) Global<Graveyard>().nodes.push_back(Detach());
}

// Takes one step per name: "root/@btn_close" finds the child "root", then searches below it for
// "@btn_close", sign included. It does not go back to try another match when a later step fails.
Node* Node::Lookup(std::string_view path) const {
  for (const Node* from = this;;) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Node* found = name.starts_with('@') ? ShallowestNamed(*from, name) : ChildNamed(*from, name);
    if (!found || slash == std::string_view::npos) return found;
    from = found;
    path.remove_prefix(slash + 1);
  }
}

void Node::ThrowMissing(std::string_view path) const {
  // The lookup here ignores the type, so finding a node means that only its kind was wrong.
  const char* problem = Lookup(path) ? "is of another kind" : "is missing";
  throw std::runtime_error(fmt::format("node \"{}\" below \"{}\" {}", path, Path(), problem));
}

// Visits a node before its children. The visitor must not take children out, or the next one would
// slide into a place already passed.
void Node::Walk(const std::function<void(Node&)>& visit) {
  visit(*this);
  // NOLINTNEXTLINE(modernize-loop-convert): the visitor may add children.
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Walk(visit);
}

bool Node::IsActiveInHierarchy() const {
  for (const Node* node = this; node; node = node->_parent) {
    if (!node->_own.active) return false;
  }
  // Destroy marks the whole branch, so this node's own flag is enough.
  return !_destroyed;
}

void Node::SetPointerHandlers(PointerHandlers handlers) {
  // A fresh object replaces the old one, which lives on for anyone still holding it from
  // Handlers().
  _handlers = std::make_shared<const PointerHandlers>(std::move(handlers));
  _own.touchable = true;
}

}  // namespace tavinore
