/*
 * Brings the stored state into the managers at start-up and writes the small settings back when
 * they change. Init restores the settings first, then lets each manager load its own record, and
 * finally pays what was still owed. The settings live in their managers and not here: this class
 * only moves them between those managers and Prefs.
 */
#include "app/saved/CacheManager.h"

#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "framework/LogManager.h"
#include "framework/audio/AudioManager.h"
#include "home/collect/CollectManager.h"
#include "home/gift/DailyGiftManager.h"
#include "home/lucky/LuckyManager.h"
#include "home/star/GameStarManager.h"
#include "home/task/TaskManager.h"
#include "platform/prefs/Prefs.h"
#include "play/rating/StarManager.h"
#include "services/ThirdManager.h"
#include "services/awards/UnpaidAward.h"
#include "services/level/LevelManager.h"
#include "services/props/PropManager.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/event/TreeManager.h"

namespace tavinore {
namespace {

// A stored number other than 0 or 1 is set aside by LoadInt, and the fallback is used.
int LoadSwitch(std::string_view key, int fallback) {
  return SavedRecord::LoadInt(key, fallback, 0, 1);
}

}  // namespace

void CacheManager::Init() {
  LoadSetCache();
  // Replaces the whole profile, so anything that adds gold has to run after it.
  PlayerInfoManager::Instance().InitPlayerInfo();
  PropManager::Instance().InitPropList();
  LuckyManager::Instance().InitLuckyInfo();
  DailyGiftManager::Instance().InitDailyGiftInfo();
  LevelManager::Instance().InitLevel();
  GameStarManager::Instance().InitGameStar();
  TaskManager::Instance().InitInfo();
  LoadTreeCache();
  CollectManager::Instance().InitInfo();
  // Stays last, when the managers above have taken their stored state; an award paid into one of
  // them earlier could be overwritten by its loading.
  UnpaidAward::PayAll();
}

void CacheManager::LoadTreeCache() {
  TreeManager::Instance().InitInfo();
  TreeGameRankManager::Instance().InitInfo();
}

void CacheManager::LoadSetCache() {
  AudioManager::Instance().SetMusicVolume(LoadSwitch(KeyConfig::Music_Key, 1));
  AudioManager::Instance().SetEffectVolume(LoadSwitch(KeyConfig::Effect_Key, 1));
  ThirdManager::Instance().SetShark(LoadSwitch(KeyConfig::Shark_Key, 1));
  // Counts only while no usable language is stored.
  const int deviceLanguage = static_cast<int>(LanguageManager::GetDefaultLanguage());
  // SetLanguageId also saves, so the first start stores the device's language, and a later change
  // of the device locale no longer has an effect. The upper limit is kLanguageCount - 1, which is
  // 19, the value of MAS.
  LanguageManager::Instance().SetLanguageId(static_cast<Language>(
      SavedRecord::LoadInt(KeyConfig::Language_Key, deviceLanguage, 0, kLanguageCount - 1)));
  // Assigned directly and not through SaveForceStar, as a value just read needs no writing.
  StarManager::Instance().Force_Star = LoadSwitch(KeyConfig::Force_Star_Key, 0);
  StarManager::Instance().Star_Exist = LoadSwitch(KeyConfig::Star_Exist_Key, 0);
}

void CacheManager::SaveMusic() {
  // Takes the value from AudioManager, so the volume must be set there before this call. It has to
  // be 0 or 1, or the next LoadSetCache sets it aside and uses 1.
  Prefs::SetInt(KeyConfig::Music_Key, AudioManager::Instance().MusicVolume());
}

void CacheManager::SaveEffect() {
  Prefs::SetInt(KeyConfig::Effect_Key, AudioManager::Instance().EffectVolume());
}

void CacheManager::SaveShark() {
  Prefs::SetInt(KeyConfig::Shark_Key, ThirdManager::Instance().Shark());
}

void CacheManager::SaveLanguage() {
  // ChangeLanguage calls this after _language is set, which makes the stored number the new
  // choice.
  const int language = static_cast<int>(LanguageManager::Instance().LanguageId());
  Prefs::SetInt(KeyConfig::Language_Key, language);
  LogManager::Instance().Log("SaveLanguage:{}", language);
}

void CacheManager::SaveForceStar(int value) {
  // Unlike the savers above, this one and SaveStarExist set the value in the manager as well, so
  // that memory and store agree.
  StarManager::Instance().Force_Star = value;
  Prefs::SetInt(KeyConfig::Force_Star_Key, value);
}

void CacheManager::SaveStarExist(int value) {
  StarManager::Instance().Star_Exist = value;
  Prefs::SetInt(KeyConfig::Star_Exist_Key, value);
}

void CacheManager::ForceSave() {
  // The savers above only hand their values to Prefs; call this when they must be flushed at once.
  Prefs::Save();
}

int CacheManager::GetTotalGameCnt() const {
  return PlayerInfoManager::Instance().GetGameCnt();
}

}  // namespace tavinore
