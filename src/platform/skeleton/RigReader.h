#pragma once

namespace tavinore {

class Skeleton;
struct ViewElement;

// Gives a skeleton the clips and skins of its element. Its bones must be in place and at rest. Throws for a
// malformed key, and for a track that finds no bone with its property.
void ReadRig(const ViewElement& element, Skeleton& skeleton);

}  // namespace tavinore
