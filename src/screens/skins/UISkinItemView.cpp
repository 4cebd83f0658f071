/*
 * Drives one entry of the skin list, from its data to its buttons and highlight. Initialize ties
 * the view to a skin and the manager, and each state change the manager reports makes it work out
 * its look again from ownership and preview. A press on the item leads to the advert when the skin
 * is not owned and to applying when it is owned but not previewed. A watched advert ends in the
 * same apply path, which changes the manager's active skin before listeners are told.
 */
#include "screens/skins/UISkinItemView.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "progression/skins/SkinsManager.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/RVButtonView.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace {

void SkinItemButtonKey(UIButton* button, std::string_view key) {
    if (button != nullptr) {
        if (UILabel* label = button->Label()) {
            label->SetLocalizationKey(key);
        }
    }
}

void SkinItemShow(UIButton* button, bool shown) {
    if (button != nullptr) {
        button->GetObject().SetActive(shown);
    }
}

} // namespace

void UISkinItemView::DescribeFields(Engine::Fields& fields) {
    fields.Optional("BuyButton", m_BuyButton);
    fields.Optional("ApplySkinButton", m_ApplySkinButton);
    fields.Required("SkinSprite", m_SkinSprite);
    fields.Required("SkinItemButton", m_SkinItemButton);
}

// Can be called again to give the view another skin. Unbinding comes first, while the old manager
// pointer is still in place, and the data is set before SetupView, which stops early without it.
void UISkinItemView::Initialize(SkinItemData& skin) {
    UnBindEvents();
    m_Data = &skin;
    m_SkinsManager = &OrvelApp::Instance().GetGlobalGameplayCore().SkinsManager();
    SetupView();
    BindEvents();
}

void UISkinItemView::BindEvents() {
    if (UIButton* apply = m_ApplySkinButton.Get()) {
        apply->OnClick.Connect(*this, [this] { HandleApplySkinPressed(); });
    }
    if (RVButtonView* advert = m_BuyButton.Get()) {
        advert->OnRvShowSuccess.AddListener({this, &UISkinItemView::PerformAdWatched});
    }
    if (m_SkinsManager != nullptr) {
        m_SkinsManager->OnSkinStateChanged.AddListener({this, &UISkinItemView::SetupView});
    }
    if (UIButton* item = m_SkinItemButton.Get()) {
        item->OnClick.Connect(*this, [this] { HandleItemButtonPressed(); });
    }
    m_Bound = true;
}

// Does nothing unless BindEvents has run since the last call, so the first Initialize and a
// repeated teardown pass straight through.
void UISkinItemView::UnBindEvents() {
    if (!m_Bound) {
        return;
    }
    m_Bound = false;
    for (UIButton* button : {m_ApplySkinButton.Get(), m_SkinItemButton.Get()}) {
        if (button != nullptr) {
            button->OnClick.DisconnectAll(*this);
        }
    }
    if (m_SkinsManager != nullptr && OrvelApp::HasInstance()) {
        m_SkinsManager->OnSkinStateChanged.RemoveListener({this, &UISkinItemView::SetupView});
    }
    if (RVButtonView* advert = m_BuyButton.Get()) {
        advert->OnRvShowSuccess.RemoveAllListeners();
    }
}

void UISkinItemView::OnDestroy() {
    UnBindEvents();
    UICarouselItem::OnDestroy();
}

// Compares by Id, not by pointer, with the manager's active background and pipe skin. A view
// without data or manager counts as not previewed.
bool UISkinItemView::IsPreviewed() const {
    if (m_Data == nullptr || m_SkinsManager == nullptr) {
        return false;
    }
    const SkinItemData* background = m_SkinsManager->GetActiveBackground();
    const SkinItemData* pipe = m_SkinsManager->GetActivePipeSkin();
    return (background != nullptr && background->Id == m_Data->Id) || (pipe != nullptr && pipe->Id == m_Data->Id);
}

void UISkinItemView::SetupView() {
    RVButtonView* advert = m_BuyButton.Get();
    UIButton* apply = m_ApplySkinButton.Get();
    if (advert != nullptr) {
        SkinItemButtonKey(advert->Button(), "unlock");
    }
    // Captions are set before the data check, so a view that has no skin yet still gets its button
    // texts.
    SkinItemButtonKey(apply, "apply");
    if (m_Data == nullptr) {
        return;
    }
    // The tests run left to right, so front() is reached only when there is a sprite; an empty
    // sprite name leaves the picture unchanged.
    if (Engine::Image* picture = m_SkinSprite.Get();
        picture != nullptr && !m_Data->Sprites.empty() && !m_Data->Sprites.front().empty()) {
        picture->SetSprite(m_Data->Sprites.front());
    }
    // These two flags decide the whole look. Not owned: advert shown, apply hidden, state
    // Disabled. Owned but not previewed: advert hidden, apply shown, state still Disabled. Owned
    // and previewed: both hidden, state Selected.
    const bool owned = m_Data->IsOwned();
    const bool previewed = IsPreviewed();
    if (advert != nullptr) {
        advert->GetObject().SetActive(!owned);
    }
    SkinItemShow(apply, owned && !previewed);
    SetVisualState(owned && previewed ? EUIButtonState::Selected : EUIButtonState::Disabled);
}

void UISkinItemView::SetVisualState(EUIButtonState state) {
    if (UIButton* item = m_SkinItemButton.Get()) {
        item->SetVisualState(state, false);
    }
}

void UISkinItemView::HandleItemButtonPressed() {
    if (m_Data == nullptr) {
        return;
    }
    if (!m_Data->IsOwned()) {
        if (RVButtonView* advert = m_BuyButton.Get()) {
            advert->HandleWatchAdPressed();
        }
    } else if (!IsPreviewed()) {
        HandleApplySkinPressed();
    }
}

void UISkinItemView::Preview() {
    if (m_Data == nullptr || m_SkinsManager == nullptr) {
        return;
    }
    switch (m_Data->SkinType) {
    case ESkinType::Background:
        m_SkinsManager->SetActiveBackground(m_Data);
        break;
    case ESkinType::PipeEnding:
        m_SkinsManager->SetActivePipeSkin(m_Data);
        break;
    // Types other than background and pipe ending are taken as headers.
    default:
        m_SkinsManager->SetActiveHeader(m_Data);
        break;
    }
}

void UISkinItemView::HandleApplySkinPressed() {
    // The active skin changes first, so that listeners of OnSkinApplied and the SetupView below,
    // which asks IsPreviewed, read the new choice.
    Preview();
    OnSkinApplied.Invoke();
    SetVisualState(EUIButtonState::Selected);
    SetupView();
}

void UISkinItemView::PerformAdWatched() {
    if (m_Data == nullptr || m_SkinsManager == nullptr) {
        return;
    }
    // The advert is credited before the skin is applied, so the redraw at the end reads ownership
    // as it stands afterwards.
    m_Data->PerformAdWatched(*m_SkinsManager);
    HandleApplySkinPressed();
}

} // namespace Orvel
