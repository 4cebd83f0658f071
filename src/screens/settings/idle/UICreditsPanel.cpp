/*
 * Builds the credits popup from its asset and closes it with an animation. Initialize makes a view
 * for each section it can resolve, and the section view makes an item for each name under its own
 * root, both through the same template helper. The panel keeps handles to its section views so
 * that it can destroy them on a rebuild or at teardown. A press on the close button starts the
 * animation, whose end event leads to Close.
 */
#include "screens/settings/idle/UICreditsPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "screens/settings/idle/CreditsDefinition.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/popups/PopupAnimation.h"

namespace Orvel {
namespace {

// Gives null when the loader, the root or the template name is missing, or when the new object has
// no T on it; callers then skip that entry.
template <class T>
T* InstantiateCreditsView(Engine::Component& owner, const Engine::TemplateName& name, Engine::Object* root) {
    Engine::DataLoader* loader = owner.GetRuntime().GetService<Engine::DataLoader>();
    if (loader == nullptr || root == nullptr || name.value.empty()) {
        return nullptr;
    }
    Engine::Object* object = loader->Instantiate(name.value, root);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

} // namespace

void UICreditsItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("Text", m_Text);
}

void UICreditsItem::Initialize(std::string_view name) {
    if (UILabel* text = m_Text.Get()) {
        text->SetRawText(name);
    }
}

void UICreditsSection::DescribeFields(Engine::Fields& fields) {
    fields.Required("SectionName", m_SectionName);
    fields.Required("ItemsRoot", m_ItemsRoot);
    fields.Required("ItemTemplate", m_ItemTemplate);
}

void UICreditsSection::Initialize(const CreditsSection& section) {
    // Headings are text keys, so that the credits follow the player's language; the names stand as written.
    if (UILabel* label = m_SectionName.Get()) {
        label->SetLocalizationKey(section.SectionName);
    }
    // A name whose item cannot be made is left out, and the loop goes on with the next.
    for (const std::string& name : section.Names) {
        if (UICreditsItem* item = InstantiateCreditsView<UICreditsItem>(*this, m_ItemTemplate, m_ItemsRoot.Get())) {
            item->Initialize(name);
        }
    }
}

void UICreditsPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Optional("TitleLabel", m_TitleLabel);
    fields.Required("CloseButton", m_CloseButton);
    fields.Required("PopupAnimation", m_PopupAnimation);
    fields.Optional("CreditsDefinition", m_CreditsDefinition);
    fields.Required("ContentRoot", m_ContentRoot);
    fields.Required("SectionTemplate", m_SectionTemplate);
}

void UICreditsPanel::OnCreate() {
    UIPanel::OnCreate();
    if (UILabel* title = m_TitleLabel.Get()) {
        title->SetLocalizationKey(TITLE_KEY);
    }
    if (UIButton* close = m_CloseButton.Get()) {
        m_CloseListener = close->OnClick.Connect(*this, [this] { HandleClose(); });
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.AddListener(
            ZarnTools::Callback<>(this, &UICreditsPanel::HandleCloseAnimationEnd));
        m_ListensToAnimation = true;
    }
}

void UICreditsPanel::Initialize() {
    const CreditsDefinition* credits = m_CreditsDefinition.Get();
    // The asset is optional; without it the call ends before DestroySections, so views already
    // built stay.
    if (credits == nullptr) {
        return;
    }
    // Old views go first, so a second call replaces the sections instead of doubling them: three
    // sections stay three, not six.
    DestroySections();
    for (const Engine::Handle<CreditsSection>& entry : credits->Sections) {
        const CreditsSection* section = entry.Get();
        // A handle that resolves to nothing leaves out its section; the others keep their order.
        if (section == nullptr) {
            continue;
        }
        if (UICreditsSection* view =
                InstantiateCreditsView<UICreditsSection>(*this, m_SectionTemplate, m_ContentRoot.Get())) {
            view->Initialize(*section);
            m_Sections.emplace_back(view);
        }
    }
}

void UICreditsPanel::HandleClose() {
    // A blocked button cannot start the closing a second time while the animation plays.
    if (UIButton* close = m_CloseButton.Get()) {
        close->SetInteractable(false);
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->CloseAnimation(0);
    }
    FadeOut(nullptr, false);
}

void UICreditsPanel::HandleCloseAnimationEnd() {
    Close();
}

void UICreditsPanel::DestroySections() {
    for (const Engine::Handle<UICreditsSection>& entry : m_Sections) {
        // A view that was already destroyed resolves to null and is passed over.
        if (UICreditsSection* view = entry.Get()) {
            view->GetObject().Destroy();
        }
    }
    m_Sections.clear();
}

void UICreditsPanel::OnDestroy() {
    // Zero means that no listener was connected; the id is reset below, so a repeated call
    // disconnects nothing.
    if (UIButton* close = m_CloseButton.Get(); close != nullptr && m_CloseListener != 0) {
        close->OnClick.Disconnect(m_CloseListener);
    }
    m_CloseListener = 0;
    if (PopupAnimation* animation = m_PopupAnimation.Get(); animation != nullptr && m_ListensToAnimation) {
        animation->OnCloseAnimationEnd.RemoveListener(
            ZarnTools::Callback<>(this, &UICreditsPanel::HandleCloseAnimationEnd));
    }
    m_ListensToAnimation = false;
    DestroySections();
}

} // namespace Orvel
