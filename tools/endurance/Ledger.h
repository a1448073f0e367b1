#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "endurance/Session.h"

namespace tavinore::endurance {

// Audits the store after every frame, since any frame's may be the one that a kill leaves. Gold and props may
// grow only by the awards that the same frame marks as claimed, and must grow by those: otherwise a kill
// between the two frames would pay an award twice, or never.
class Ledger {
 public:
  using Goods = std::map<int, std::int64_t>;  // By award id.

  // What the store says the player has, and what it notes as still to be paid.
  struct Account {
    Goods held;
    Goods unpaid;
    Goods Worth() const;
  };
  static Account ReadAccount();

  // Throws for a frame that does not add up.
  void Audit(Session& session);
  // The next audit only takes stock: starting up claims and pays by itself.
  void Reopen() { _account.reset(); }

 private:
  struct Marks {
    std::map<std::string, std::string> claimed;  // Each with its award.
    std::size_t endAwardCount = 0;
    std::string nextEndAward;
    int owedLevel = 0;
    std::set<std::string> draws;  // Chances that are used up, whose award is drawn.
  };
  static Marks ReadMarks(const std::set<std::string>& days);
  std::vector<std::string> NewAwards(const Marks& marks) const;

  std::string _texts;
  std::optional<Account> _account;
  Marks _marks;
  std::set<std::string> _days;  // Each day key of a frame that was audited.
  bool _wasShopping = false;
};

}  // namespace tavinore::endurance
