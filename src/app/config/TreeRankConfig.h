/*
 * Carries the four tables of the tree event's ladder as plain data. TreeRankConfig is the root,
 * and its lists hold the row structs declared before it, which make no checks of their own.
 * JSON_FIELDS is given the member names exactly as spelled here, so renaming a member means
 * changing its list as well.
 */
#pragma once

#include <vector>

#include "platform/json/Json.h"

// The rows of TreeRankConf.json: the robots of the tree event's ladder.
namespace tavinore::gameconf {

struct TreeNpcConfDefine {
  int Id = 0;
  int type = 0;
  int cnt = 0;
  int InitSorceMin = 0;
  int InitSorceMax = 0;
  JSON_FIELDS(Id, type, cnt, InitSorceMin, InitSorceMax)
};

struct TreeNpcRefreshConfDefine {
  int Id = 0;
  int type = 0;
  int initTime = 0;
  int initCntMin = 0;
  int InitCntMax = 0;
  JSON_FIELDS(Id, type, initTime, initCntMin, InitCntMax)
};

struct TreeRankUpdateConfDefine {
  int Id = 0;
  int type = 0;
  int maxRank = 0;
  int updateTime = 0;
  int updateRate = 0;
  int rankChangeMin = 0;
  int rankChangeMax = 0;
  int dailyCnt = 0;
  JSON_FIELDS(Id, type, maxRank, updateTime, updateRate, rankChangeMin, rankChangeMax, dailyCnt)
};

struct TreeRankScoreConfDefine {
  int Id = 0;
  // A row speaks for a band of ranks, from rankMin to rankMax, not for a single one.
  int rankMin = 0;
  int rankMax = 0;
  int rateChange = 0;
  int scoreChangeMin = 0;
  int scoreChangeMax = 0;
  JSON_FIELDS(Id, rankMin, rankMax, rateChange, scoreChangeMin, scoreChangeMax)
};

struct TreeRankConfig {
  std::vector<TreeNpcConfDefine> TreeNpcConf;
  std::vector<TreeNpcRefreshConfDefine> TreeNpcRefreshConf;
  std::vector<TreeRankUpdateConfDefine> TreeRankUpdateConf;
  std::vector<TreeRankScoreConfDefine> TreeRankScoreConf;
  JSON_FIELDS(TreeNpcConf, TreeNpcRefreshConf, TreeRankUpdateConf, TreeRankScoreConf)
};

}  // namespace tavinore::gameconf
