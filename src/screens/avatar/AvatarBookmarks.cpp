/*
 * Builds the row of part bookmarks from the catalogue's filter list and hides the main hub's
 * buttons while the row is in use. Each filter becomes one instance of the template, which gets
 * its part and sprites and then joins the select box. A bookmark changes its look by listening to
 * its own selected and not-selected events. CreateBookmarks has to run before Initialize, since
 * the first selection needs items to choose from.
 */
#include "screens/avatar/AvatarBookmarks.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/Image.h"
#include "screens/hub/UIMainHubPanel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UIAvatarFilterItem::DescribeFields(Engine::Fields& fields) {
    UISelectItem::DescribeFields(fields);
    fields.Optional("ItemBgc", m_ItemBgc);
    fields.Optional("ItemForeground", m_ItemForeground);
    fields.Optional("ItemBookmarks", m_ItemBookmarks);
    fields.Optional("ItemBookmarksDecoration", m_ItemBookmarksDecoration);
}

void UIAvatarFilterItem::DefaultPropertiesBookmarks(EAvatarPart part, const std::string& spriteMarks,
                                                    const std::string& spriteDecorationNew) {
    m_Part = part;
    if (Engine::Image* marks = m_ItemBookmarks.Get()) {
        marks->SetSprite(spriteMarks);
    }
    // An empty decoration name leaves the decoration object as the template set it, neither given
    // a sprite nor switched on.
    if (Engine::Image* decoration = m_ItemBookmarksDecoration.Get();
        decoration != nullptr && !spriteDecorationNew.empty()) {
        decoration->SetSprite(spriteDecorationNew);
        decoration->GetObject().SetActive(true);
    }
}

// Background and foreground swap as a pair. The foreground is reached only through an existing
// background, so a template without m_ItemBgc never changes its look here.
void UIAvatarFilterItem::ActiveColor() {
    if (Engine::Image* back = m_ItemBgc.Get()) {
        back->GetObject().SetActive(false);
        if (Engine::Image* front = m_ItemForeground.Get()) {
            front->GetObject().SetActive(true);
        }
    }
}

void UIAvatarFilterItem::DeactiveColor() {
    if (Engine::Image* back = m_ItemBgc.Get()) {
        back->GetObject().SetActive(true);
        if (Engine::Image* front = m_ItemForeground.Get()) {
            front->GetObject().SetActive(false);
        }
    }
}

void UIAvatarFilterItem::BindAction() {
    // Both OnEnable and Initialize lead here, so the old listeners go first; otherwise one
    // selection would run ActiveColor twice.
    UnBindAction();
    OnSelectedItem.AddListener(ZarnTools::Callback<>(this, &UIAvatarFilterItem::ActiveColor));
    OnNotSelectedItem.AddListener(ZarnTools::Callback<>(this, &UIAvatarFilterItem::DeactiveColor));
    BindActionSelect();
}

void UIAvatarFilterItem::UnBindAction() {
    OnSelectedItem.RemoveListener(ZarnTools::Callback<>(this, &UIAvatarFilterItem::ActiveColor));
    OnNotSelectedItem.RemoveListener(ZarnTools::Callback<>(this, &UIAvatarFilterItem::DeactiveColor));
    UnBindActionSelect();
}

void UIAvatarItemFilterController::DescribeFields(Engine::Fields& fields) {
    UISelectBoxController::DescribeFields(fields);
    fields.Optional("AvatarFilterItem", m_AvatarFilterItem);
}

void UIAvatarItemFilterController::CreateBookmarks(const EditorAvatarDiagrams* catalogue) {
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    // Without a template name, a catalogue or a loader the row stays empty, and no error is
    // raised.
    if (m_AvatarFilterItem.value.empty() || catalogue == nullptr || loader == nullptr) {
        return;
    }
    for (const AvatarItemFilter& filter : catalogue->AvatarItemFilter) {
        Engine::Object* object = loader->Instantiate(m_AvatarFilterItem.value, &GetObject());
        UIAvatarFilterItem* bookmark = object != nullptr ? object->GetComponent<UIAvatarFilterItem>() : nullptr;
        if (bookmark == nullptr) {
            continue;
        }
        bookmark->DefaultPropertiesBookmarks(filter.PartType, filter.DecorationBookmarks, filter.DecorationNew);
        AddSelectItem(*bookmark);
    }
}

void UIAvatarItemFilterController::Initialize() {
    if (UIManager* ui = UIManager::Existing()) {
        // An existing hub is preferred and one is created only when there is none. The cast turns
        // a null or a panel of another type into null, and the button calls are then skipped.
        UIPanel* hub = ui->GetPanel(PanelID::MainHub);
        m_MainHubPanel = dynamic_cast<UIMainHubPanel*>(hub != nullptr ? hub : ui->CreatePanel(PanelID::MainHub));
    }
    InitlaizeSelect();
    if (UIMainHubPanel* hub = m_MainHubPanel.Get()) {
        hub->HideButtons();
    }
}

void UIAvatarItemFilterController::UnInitialize() {
    UnInitializeSelect();
    // Uses the handle stored by Initialize, so the hub that gets its buttons back is the one that
    // lost them.
    if (UIMainHubPanel* hub = m_MainHubPanel.Get()) {
        hub->ShowButtons();
    }
}

} // namespace Orvel
