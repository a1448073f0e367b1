/*
 * Describes the tables of the two game modes as plain structs that the JSON reader fills. A root
 * struct holds one vector per table, and its member names are the table names. Each row struct
 * declared here has an Id, which ConfigFile::ForEachRow needs to name a failing row. Lists inside
 * a cell stay as raw text here, with entries split by semicolons and the parts of an entry by
 * commas. The tree mode uses many row structs under alias names, so a change to one of those
 * affects both files.
 */
#pragma once

#include <string>
#include <vector>

#include "app/config/StartupConfig.h"
#include "platform/json/Json.h"

// The rows of GameConf.json and TreeGameConf.json.
namespace tavinore::gameconf {

struct RangeConfDefine {
  int Id = 0;  // The difficulty of scores up to Range.
  // An upper bound: with rows at 1000 and 3000, a score of 2000 belongs to the second row.
  int Range = 0;
  JSON_FIELDS(Id, Range)
};

// Each list is "rule,rate,addRate,reduceRate;...".
struct BlockDifficultConfDefine {
  int Id = 0;
  int Difficult = 0;
  int BlockPool = 0;
  // For example, "1,50,5,10;2,30,0,0" has two entries, and the first is rule 1 with rate 50,
  // addRate 5 and reduceRate 10.
  std::string NormalRand;
  std::string NewRecordRand;
  std::string ReflashRand;
  std::string DiamondPreRand;
  std::string ComboRand;
  std::string DiamondRand;
  JSON_FIELDS(Id, Difficult, BlockPool, NormalRand, NewRecordRand, ReflashRand, DiamondPreRand, ComboRand,
              DiamondRand)
};

// Each list is "count,weight;...".
struct BlockRandConfDefine {
  int Id = 0;
  int RandRule = 0;
  // In "1,30;2,70" the count 1 has weight 30 and the count 2 has weight 70.
  std::string ClearBlock;
  std::string PlaceableBlock;
  JSON_FIELDS(Id, RandRule, ClearBlock, PlaceableBlock)
};

struct BlockPoolConfDefine {
  int Id = 0;
  int BlockPool = 0;
  // In "3,20;7,60" shape 7 weighs three times as much as shape 3.
  std::string BlockWeight;  // "shape,weight;..."
  JSON_FIELDS(Id, BlockPool, BlockWeight)
};

struct ScoreConfDefine {
  int Id = 0;  // The number of lines.
  int Score = 0;
  int SuperScore = 0;  // At the end of a freeze.
  JSON_FIELDS(Id, Score, SuperScore)
};

struct GameRankConfDefine {
  int Id = 0;
  int stage = 0;
  int minPoint = 0;
  int maxPoint = 0;
  JSON_FIELDS(Id, stage, minPoint, maxPoint)
};

struct SuperConfDefine {
  int Id = 0;
  int Level = 0;
  int Energy = 0;
  int FreezeCnt = 0;
  JSON_FIELDS(Id, Level, Energy, FreezeCnt)
};

struct BlockConfDefine {
  int Id = 0;
  // For example, "0,0;0,1;1,0" is a shape of three cells, two in row 0 and one in row 1.
  std::string Coordinate;  // "row,column;..."
  JSON_FIELDS(Id, Coordinate)
};

struct GameRankTypeConfDefine {
  int Id = 0;
  int RankType = 0;
  // So 2500 stands for 25 percent and 10000 for the whole.
  int scoreScale = 0;  // In hundredths of a percent.
  std::string rankAward;
  std::string collectAward;
  int descId = 0;
  int nowRankDescId = 0;
  JSON_FIELDS(Id, RankType, scoreScale, rankAward, collectAward, descId, nowRankDescId)
};

// The Guide_Step event carries a pointer to a row of this type, so the table that owns the row
// must stay in place while a listener uses it.
struct GuideConfDefine {
  int Id = 0;
  std::string Map;
  std::string Block;
  std::string TargetPos;
  int GuideTargetPosX = 0;
  int GuideTargetPosY = 0;
  JSON_FIELDS(Id, Map, Block, TargetPos, GuideTargetPosX, GuideTargetPosY)
};

using GameGlobclConfDefine = GlobalConfDefine;

struct GameConfig {
  std::vector<RangeConfDefine> RangeConf;
  std::vector<BlockDifficultConfDefine> BlockDifficultConf;
  std::vector<BlockRandConfDefine> BlockRandConf;
  std::vector<BlockPoolConfDefine> BlockPoolConf;
  std::vector<ScoreConfDefine> ScoreConf;
  std::vector<GameRankConfDefine> GameRankConf;
  std::vector<SuperConfDefine> SuperConf;
  std::vector<BlockConfDefine> BlockConf;
  std::vector<GameRankTypeConfDefine> GameRankTypeConf;
  std::vector<GuideConfDefine> GuideConf;
  // Its rows have the type of the app-wide global table, so ConfigFile::GlobalValue can look up
  // keys here too.
  std::vector<GameGlobclConfDefine> GameGlobclConf;
  JSON_FIELDS(RangeConf, BlockDifficultConf, BlockRandConf, BlockPoolConf, ScoreConf, GameRankConf, SuperConf,
              BlockConf, GameRankTypeConf, GuideConf, GameGlobclConf)
};

using TreeRangeConfDefine = RangeConfDefine;
using TreeBlockDifficultConfDefine = BlockDifficultConfDefine;
using TreeBlockRandConfDefine = BlockRandConfDefine;
using TreeBlockPoolConfDefine = BlockPoolConfDefine;
using TreeScoreConfDefine = ScoreConfDefine;
using TreeSuperConfDefine = SuperConfDefine;
using TreeBlockConfDefine = BlockConfDefine;
using TreeGameGlobclConfDefine = GameGlobclConfDefine;

struct TreeMagicConfDefine {
  int Id = 0;
  int cardId = 0;
  int titleId = 0;
  int descId = 0;
  int cardType = 0;
  // Text and not a number because it may hold two: "5" is a param alone, and "5,2" adds a paramEx
  // of 2.
  std::string value;  // "param" or "param,paramEx"
  int stackLimit = 0;
  int cardGroupId = 0;
  int createCntLimit = 0;
  int createRate = 0;
  std::string aniName;
  JSON_FIELDS(Id, cardId, titleId, descId, cardType, value, stackLimit, cardGroupId, createCntLimit,
              createRate, aniName)
};

struct TreeRankPropConfDefine {
  int Id = 0;
  int score = 0;
  int propType = 0;  // A BlockGameItemType.
  JSON_FIELDS(Id, score, propType)
};

// Table names carry the Tree prefix even where the row type is shared, so this root cannot read
// GameConf.json. It has no stage, rank type or guide tables, and adds the cards and the score
// props.
struct TreeGameConfig {
  std::vector<TreeRangeConfDefine> TreeRangeConf;
  std::vector<TreeBlockDifficultConfDefine> TreeBlockDifficultConf;
  std::vector<TreeBlockRandConfDefine> TreeBlockRandConf;
  std::vector<TreeBlockPoolConfDefine> TreeBlockPoolConf;
  std::vector<TreeScoreConfDefine> TreeScoreConf;
  std::vector<TreeSuperConfDefine> TreeSuperConf;
  std::vector<TreeBlockConfDefine> TreeBlockConf;
  std::vector<TreeGameGlobclConfDefine> TreeGameGlobclConf;
  std::vector<TreeMagicConfDefine> TreeMagicConf;
  std::vector<TreeRankPropConfDefine> TreeRankPropConf;
  JSON_FIELDS(TreeRangeConf, TreeBlockDifficultConf, TreeBlockRandConf, TreeBlockPoolConf, TreeScoreConf,
              TreeSuperConf, TreeBlockConf, TreeGameGlobclConf, TreeMagicConf, TreeRankPropConf)
};

}  // namespace tavinore::gameconf
