/*
 * Collects a written comment and passes it on as a report. OnShow draws the rating given through
 * SetParams and clears the input, and OnBtnSubmit decides whether the comment can go out. The
 * dialog closes itself only after a comment has been handed over; a refusal shows a tip and leaves
 * it open.
 */
#include "home/dialogs/UIFeedBack.h"

#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/ui/PressButton.h"
#include "app/ui/QuickUIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "services/ThirdManager.h"
#include "services/online/CrashReportManager.h"

namespace tavinore {

namespace {

constexpr int kTitleText = 100008;
constexpr int kSubmitText = 100054;
constexpr int kThanksText = 100055;
constexpr int kQuestionText = 100056;
constexpr int kPlaceholderText = 100101;
constexpr int kSentText = 100102;
constexpr int kEmptyText = 100103;

}  // namespace

UIFeedBack::UIFeedBack()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/FeedBack/UI/FeedBackView.prefab") {}

void UIFeedBack::InitFindChildren() {
  Bind(txt_title, "root/@txt_title");
  Bind(txt_txt1, "root/@txt_txt1");
  Bind(txt_txt2, "root/@txt_txt2");
  Bind(img_submit, "root/@img_submit");
  Bind(txt_submit, "root/@img_submit/@txt_submit");
  Bind(btn_close, "root/@btn_close");
  Bind(go_stars, "root/@go_stars");
  Bind(input_content, "root/@input_content");
}

void UIFeedBack::OnInit() {
  PressButton::Bind(img_submit, txt_submit, PressButton::kGreen, [this] { OnBtnSubmit(); });
  GuiExtension::AddClickEvent(btn_close, [this] { OnHideSelf(); });
}

void UIFeedBack::OnShow() {
  // Fills the stars from the left: a rating of 3 makes children 0, 1 and 2 full and the rest
  // hollow. The number of stars comes from the prefab.
  for (int i = 0; i < go_stars->ChildCount(); ++i) {
    go_stars->Child(i).As<Image>()->SetNativeSprite(i < _starCnt ? FeedBackConfig::Star_Full_Img
                                                                 : FeedBackConfig::Star_NotFull_Img);
  }
  // Each showing starts blank, so the text of an earlier one isn't submitted again.
  input_content->SetText({});
}

void UIFeedBack::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_txt1->SetText(Localized(kThanksText));
  txt_txt2->SetText(Localized(kQuestionText));
  txt_submit->SetText(Localized(kSubmitText));
  input_content->SetPlaceholder(Localized(kPlaceholderText));
}

void UIFeedBack::OnBtnSubmit() {
  QuickUIManager& tips = QuickUIManager::Instance();
  const std::string& comment = input_content->GetText();
  // Emptiness is tested before the network, so a player who is offline and has typed nothing is
  // told about the missing text first.
  if (comment.empty()) {
    tips.ShowTips(kEmptyText);
  } else if (!ThirdManager::Instance().CheckSocket()) {
    // The dialog stays open and the input untouched, so the player can try again once connected.
    tips.ShowTips(CommonText::kOffline);
  } else {
    tips.ShowTips(kSentText);
    // The comment travels as an exception report; the name "feedback" is what sets it apart from
    // other reports.
    CrashReportManager::Instance().ReportException("feedback", "feedback:\n " + comment);
    OnHideSelf();
  }
}

}  // namespace tavinore
