/*
 * Fills a list in the player's profile with one row for each achievement diagram and styles it as
 * done or not done. The view builds the rows whenever it is enabled and destroys them when
 * disabled, so reopening it picks up the current state from the achievement manager's hub. A
 * finished row also gets a check mark that pops in through two tweens.
 */
#include "screens/profile/UIAchievementsView.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "progression/achievements/AchievementManager.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UIAchievementProfileItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("Title", m_Title);
    fields.Optional("TitleImage", m_TitleImage);
    fields.Required("Scroll", m_Scroll);
    fields.Required("Background", m_Background);
    fields.Required("CheckMark", m_CheckMark);
    fields.Optional("checkmarkScaleUpDuration", checkmarkScaleUpDuration);
}

// The part common to both looks. An empty icon name leaves the sprite set in the layout in place.
void UIAchievementProfileItem::SetTitleAndIcon(const AchievementProfileDiagram& diagram) {
    if (UILabel* title = m_Title.Get()) {
        title->SetLocalizationKey(diagram.TitleKey);
    }
    if (Engine::Image* scroll = m_Scroll.Get(); scroll != nullptr && !diagram.achievementItemDecoration.Icon.empty()) {
        scroll->SetSprite(diagram.achievementItemDecoration.Icon);
    }
}

// Greys the row with one inactive color on both the scroll and the background, and hides the mark.
void UIAchievementProfileItem::SetAchievementProperties(const AchievementProfileDiagram& diagram) {
    SetTitleAndIcon(diagram);
    const Engine::Color tint = diagram.achievementItemDecoration.InActiveColor;
    if (Engine::Image* scroll = m_Scroll.Get()) {
        scroll->SetColor(tint);
    }
    if (Engine::Image* background = m_Background.Get()) {
        background->SetColor(tint);
    }
    if (Engine::Image* check = m_CheckMark.Get()) {
        check->GetObject().SetActive(false);
    }
}

// Recolors the background but not the scroll, which keeps its layout color. This counts on a fresh
// row: one styled as not done before would keep the inactive tint on its scroll.
// CreateItemAchievement keeps to this by styling a new row once.
void UIAchievementProfileItem::SetAchievementPropertiesDone(const AchievementProfileDiagram& diagram) {
    SetTitleAndIcon(diagram);
    if (Engine::Image* background = m_Background.Get()) {
        background->SetColor(diagram.achievementItemDecoration.ForegroundColor);
    }
    if (Engine::Image* check = m_CheckMark.Get()) {
        check->GetObject().SetActive(true);
    }
    SetScaleCheckMark();
}

void UIAchievementProfileItem::SetScaleCheckMark() {
    Engine::Image* check = m_CheckMark.Get();
    if (check == nullptr) {
        return;
    }
    Engine::Object& mark = check->GetObject();
    Engine::TweenManager& tweens = GetRuntime().Tweens();
    // The tweens go on after this method returns, and disabling the view destroys the rows. The
    // getter and setter therefore go through a handle and do nothing to a mark that is gone.
    const Engine::Handle<Engine::Object> target(&mark);
    const auto getter = [target] {
        return target ? target->LocalScale() : Engine::Vec3{};
    };
    const auto setter = [target](const Engine::Vec3& scale) {
        if (target) {
            target->SetLocalScale(scale);
        }
    };
    // The mark shrinks away at once and pops back in a moment later.
    tweens.To<Engine::Vec3>(getter, setter, Engine::Vec3{0, 0, 0}, CHECKMARK_SHRINK_DURATION).SetTarget(mark);
    // Both tweens are created now and work on the same scale, so the delay is what keeps the
    // growth from competing with the shrinking; it should not be shorter than
    // CHECKMARK_SHRINK_DURATION.
    tweens
        .To<Engine::Vec3>(getter, setter, Engine::Vec3{CHECKMARK_SCALE, CHECKMARK_SCALE, CHECKMARK_SCALE},
                          checkmarkScaleUpDuration)
        .SetDelay(CHECKMARK_GROW_DELAY)
        .SetTarget(mark);
}

void UIAchievementsView::DescribeFields(Engine::Fields& fields) {
    fields.Required("Title", m_Title);
    fields.Required("List", m_List);
    fields.Required("AchievementProfileItem", m_AchievementProfileItem);
}

void UIAchievementsView::OnStart() {
    if (UILabel* title = m_Title.Get()) {
        title->SetLocalizationKey(PLAYER_PROFILE_ACHIEVEMENTS_TITLE);
    }
}

// Collects the diagrams that exist, skipping null entries; without a hub the list stays empty. The
// raw pointers are borrowed from the hub and used within this call, not stored.
void UIAchievementsView::OnEnable() {
    std::vector<const AchievementProfileDiagram*> diagrams;
    if (const AchievementsHub* hub = OrvelApp::Instance().GetAchievementManager().AchievementsHub.get()) {
        for (const auto& diagram : hub->AchievementProfileDiagrams) {
            if (diagram) {
                diagrams.push_back(diagram.get());
            }
        }
    }
    CreateItemAchievement(diagrams);
}

void UIAchievementsView::OnDisable() {
    DestroyItemAchievement();
}

// Rows become children of the list and are not recorded elsewhere. One diagram whose row can't be
// made is passed over without stopping the rest.
void UIAchievementsView::CreateItemAchievement(const std::vector<const AchievementProfileDiagram*>& diagrams) {
    Engine::Object* list = m_List.Get();
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    if (list == nullptr || loader == nullptr) {
        return;
    }
    for (const AchievementProfileDiagram* diagram : diagrams) {
        Engine::Object* row = loader->Instantiate(m_AchievementProfileItem.value, list);
        UIAchievementProfileItem* item = row != nullptr ? row->GetComponent<UIAchievementProfileItem>() : nullptr;
        if (item == nullptr) {
            continue;
        }
        if (diagram->IsDone) {
            item->SetAchievementPropertiesDone(*diagram);
        } else {
            item->SetAchievementProperties(*diagram);
        }
    }
}

// Goes by the children of the list, so something else placed under that object in the layout would
// be destroyed along with the rows.
void UIAchievementsView::DestroyItemAchievement() {
    if (Engine::Object* list = m_List.Get()) {
        for (std::size_t i = 0; i < list->ChildCount(); ++i) {
            list->Child(i).Destroy();
        }
    }
}

} // namespace Orvel
