/*
 * Runs the skin editor: a filter bar picks a skin type, and a tab lists the skins of that type. A
 * section change reaches HandleSectionChanged, which has the tab throw away its items and build
 * new ones from the skins database. When an item reports an applied skin, the tab redraws its
 * items and passes the news on through the skins manager. Confirming applies the changes and then
 * closes the panel, while the exit button only closes it.
 */
#include "screens/skins/UIBoardEditor.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "progression/skins/SkinsManager.h"
#include "screens/skins/SkinFilters.h"
#include "screens/skins/UISkinItemView.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UIBoardEditorTab::DescribeFields(Engine::Fields& fields) {
    fields.Required("SkinItemView", m_SkinItemView);
    fields.Required("ContentRoot", m_ContentRoot);
}

void UIBoardEditorTab::OnCreate() {
    // The same type that the filter bar selects by default. The editor starts listening to the bar
    // only after that first selection, so the tab has to fill itself.
    Initialize(ESkinType::PipeEnding);
}

void UIBoardEditorTab::OnDestroy() {
    UnBindEvents();
    UnInitialize();
}

void UIBoardEditorTab::Initialize(ESkinType type) {
    // Clears the previous type's items first, so the first fill and a later switch take the same
    // path. BindEvents has to follow GenerateItems, because it subscribes to the items that exist
    // at that moment.
    UnInitialize();
    InitializeSkins(type);
    GenerateItems(m_Skins);
    BindEvents();
}

void UIBoardEditorTab::InitializeSkins(ESkinType type) {
    // Emptied first, so that without a database the tab shows nothing instead of the previous
    // type's skins.
    m_Skins.clear();
    if (const SkinsDatabase* database = OrvelApp::Instance().GetSkinsManager().GetDatabase()) {
        m_Skins = database->GetSkinsOfType(type);
    }
}

// The entries of skins must not be null, as they are dereferenced below. Replacing
// m_GeneratedItems forgets the old handles without destroying their objects, so UnInitialize has
// to run before this.
void UIBoardEditorTab::GenerateItems(const std::vector<SkinItemData*>& skins) {
    Engine::Object* root = m_ContentRoot.Get();
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    m_GeneratedItems.emplace();
    if (root == nullptr || loader == nullptr) {
        return;
    }
    for (SkinItemData* skin : skins) {
        Engine::Object* object = loader->Instantiate(m_SkinItemView.value, root);
        UISkinItemView* item = object != nullptr ? object->GetComponent<UISkinItemView>() : nullptr;
        if (item != nullptr) {
            item->Initialize(*skin);
            m_GeneratedItems->emplace_back(item);
        }
    }
}

std::vector<UISkinItemView*> UIBoardEditorTab::Items() const {
    std::vector<UISkinItemView*> items;
    if (m_GeneratedItems) {
        for (const auto& handle : *m_GeneratedItems) {
            if (UISkinItemView* item = handle.Get()) {
                items.push_back(item);
            }
        }
    }
    return items;
}

void UIBoardEditorTab::BindEvents() {
    for (UISkinItemView* item : Items()) {
        item->OnSkinApplied.AddListener({this, &UIBoardEditorTab::HandleSkinApplied});
    }
}

void UIBoardEditorTab::UnBindEvents() {
    for (UISkinItemView* item : Items()) {
        item->OnSkinApplied.RemoveListener({this, &UIBoardEditorTab::HandleSkinApplied});
    }
}

// The event does not say which item raised it, so all the live ones are redrawn. Only then is the
// manager's event raised, for listeners outside the tab.
void UIBoardEditorTab::HandleSkinApplied() {
    for (UISkinItemView* item : Items()) {
        item->SetupView();
    }
    OrvelApp::Instance().GetSkinsManager().OnSkinApplied.Invoke();
}

void UIBoardEditorTab::UnInitialize() {
    // Nothing has been generated before the first Initialize or after an earlier UnInitialize, so
    // repeated calls do no harm.
    if (!m_GeneratedItems) {
        return;
    }
    UnBindEvents();
    for (UISkinItemView* item : Items()) {
        // Out of the list's layout at once, so the new items line up from the top in this frame.
        item->GetObject().SetActive(false);
        item->GetObject().Destroy();
    }
    m_GeneratedItems.reset();
}

void UIBoardEditor::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("ClaimChangesButton", m_ClaimChangesButton);
    fields.Required("ExitButton", m_ExitButton);
    fields.Required("FilterController", m_FilterController);
    fields.Required("BoardEditorTab", m_BoardEditorTab);
}

void UIBoardEditor::OnStart() {
    UIPanel::OnStart();
    Initialize();
}

void UIBoardEditor::Initialize() {
    if (UISkinItemFilterController* filters = m_FilterController.Get()) {
        // Runs before BindAction, so the bar's default selection does not reach
        // HandleSectionChanged and the tab is not rebuilt for it.
        filters->Initialize();
    }
    BindAction();
}

void UIBoardEditor::BindAction() {
    // Drops earlier connections first, so a repeated Initialize does not make one press act twice.
    // On the first call m_Bound is false and this returns at once.
    UnBindAction();
    if (UIButton* confirm = m_ClaimChangesButton.Get()) {
        confirm->OnClick.Connect(*this, [this] { HandleChangesConfirmed(); });
    }
    if (UIButton* exit = m_ExitButton.Get()) {
        exit->OnClick.Connect(*this, [this] { CloseEditor(); });
    }
    if (UISkinItemFilterController* filters = m_FilterController.Get()) {
        filters->OnSelectionChanged.AddListener({this, &UIBoardEditor::HandleSectionChanged});
    }
    m_Bound = true;
}

void UIBoardEditor::UnBindAction() {
    if (!m_Bound) {
        return;
    }
    m_Bound = false;
    for (UIButton* button : {m_ClaimChangesButton.Get(), m_ExitButton.Get()}) {
        if (button != nullptr) {
            button->OnClick.DisconnectAll(*this);
        }
    }
    if (UISkinItemFilterController* filters = m_FilterController.Get()) {
        filters->OnSelectionChanged.RemoveListener({this, &UIBoardEditor::HandleSectionChanged});
    }
}

// The bar destroys its section buttons and can be built again afterwards; then the editor lets go
// of its own buttons and of the bar's event.
void UIBoardEditor::UnInitialize() {
    if (UISkinItemFilterController* filters = m_FilterController.Get()) {
        filters->UnInitialize();
    }
    UnBindAction();
}

void UIBoardEditor::OnDestroy() {
    UnInitialize();
}

void UIBoardEditor::HandleSectionChanged(ESkinType type) {
    if (UIBoardEditorTab* tab = m_BoardEditorTab.Get()) {
        tab->Initialize(type);
    }
}

// Applying comes before closing, and it is the only difference from the exit button, which calls
// CloseEditor directly.
void UIBoardEditor::HandleChangesConfirmed() {
    // The skins manager makes only owned skins current; a previewed locked skin stays a preview.
    OrvelApp::Instance().GetSkinsManager().ApplyAllChanges();
    CloseEditor();
}

void UIBoardEditor::CloseEditor() {
    // Raised before the panel is closed, and also when there is no UI manager to close it.
    OnBoardEditorClosed.Invoke();
    if (UIManager* ui = UIManager::Instance()) {
        ui->ClosePanel(PanelID::BoardEditor);
    }
}

} // namespace Orvel
