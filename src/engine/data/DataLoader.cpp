/*
 * Turns XML data files into live objects. A file is parsed once and cached, a Walker goes down its
 * tree creating objects and components, and a Reader hands each component its attribute values
 * through DescribeFields. References to other objects are only noted on the way, in a Build shared
 * with nested templates; Finish looks them up once the whole tree exists and then wires the roots.
 * Errors are logged and counted, and building goes on with the next piece where it can. Views and
 * nodes point into the cached files, so these must outlive the build.
 */
#include "engine/data/DataLoader.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <vector>

#include "engine/data/ValueText.h"
#include "platform/log/Log.h"

namespace Engine {

/// One data file, parsed once and kept: its tree, its styles and the line of each offset.
struct ParsedDataFile {
    std::string path;
    // Set once the XML has parsed. A failed file stays in the cache with false here, so later
    // loads return null without reading it again.
    bool ok = false;
    pugi::xml_document document;
    std::vector<std::ptrdiff_t> lineStarts;
    std::map<std::string, pugi::xml_node, std::less<>> styles;

    int LineOf(const pugi::xml_node& node) const {
        const std::ptrdiff_t offset = node.offset_debug();
        const auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
        return static_cast<int>(it - lineStarts.begin());
    }
    int LineOfOffset(std::ptrdiff_t offset) const {
        const auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
        return static_cast<int>(it - lineStarts.begin());
    }
};

/// A reference whose target is found once the whole template has been built; the path points into a kept file.
struct PendingReference {
    const ParsedDataFile* file;
    int line;
    std::string field;
    std::string_view path;
    // Where the path starts: the root object of the template that wrote it. In a scene file this
    // is null and `scene` is set instead, so the first part of the path names a scene root.
    Handle<Object> base;
    Scene* scene;
    Fields::ReferenceRef ref;
};

// The state of one top-level call, passed on to nested templates, so that references anywhere in
// the tree wait for the same Finish. Its error count covers this build alone.
struct DataLoader::Build {
    std::vector<PendingReference> references;
    std::vector<Handle<Object>> roots;
    int errors = 0;
};

namespace DataLoading {

// The names accepted on Object and Instance elements. ApplyObjectAttributes does nothing with
// active and template, which BuildObject and BuildInstance read, but they must be listed or they
// would be reported as unknown.
const std::set<std::string_view> OBJECT_ATTRIBUTES = {"name", "active", "position", "rotation", "scale", "template"};

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
    case AssetKind::Sprite:
        return "sprite";
    case AssetKind::Sound:
        return "sound";
    case AssetKind::Music:
        return "music track";
    case AssetKind::Template:
        return "template";
    case AssetKind::TextKey:
        return "text key";
    case AssetKind::Font:
        return "font";
    case AssetKind::TextFile:
        return "text file";
    case AssetKind::Scene:
        return "scene";
    case AssetKind::Material:
        return "material";
    }
    return "asset";
}

} // namespace DataLoading

/// One attribute a component element gives (its own or its style's): text and element point into the kept files.
struct DataLoader::FieldEntry {
    std::string_view name;
    std::string_view text;
    pugi::xml_node node;
    bool used = false;
};

/// Reads the attributes of one component element into the component's fields.
class DataLoader::Reader final : public Fields {
public:
    /// `values` is storage the caller keeps from one component to the next; it is emptied here.
    Reader(DataLoader& loader, const ParsedDataFile& file, pugi::xml_node node, Build& build, Object* base,
           Scene* scene, std::vector<FieldEntry>& values)
        : m_Loader(loader), m_File(file), m_Node(node), m_Build(build), m_Base(base), m_Scene(scene), m_Values(values) {
        m_Values.clear();
    }

    /// Attribute values by name: those of the style first, then the element's own.
    void Collect(const std::vector<pugi::xml_node>& styleNodes) {
        for (const pugi::xml_node& style : styleNodes) {
            for (const pugi::xml_attribute& a : style.attributes()) {
                Set(a.name(), a.value(), style);
            }
        }
        for (const pugi::xml_attribute& a : m_Node.attributes()) {
            const std::string_view name = a.name();
            // StyleChain and AddComponent read these two from the element themselves; kept as
            // entries, they could end up reported as unknown fields.
            if (name != "style" && name != "enabled") {
                Set(name, a.value(), m_Node);
            }
        }
    }

    // Has to run after DescribeFields, during which Take marks the entries; before it, every entry
    // would count as unknown. Sorting by name keeps the order of messages independent of the order
    // of attributes.
    void ReportUnused() {
        std::vector<const FieldEntry*> unused;
        for (const FieldEntry& entry : m_Values) {
            if (!entry.used) {
                unused.push_back(&entry);
            }
        }
        std::sort(unused.begin(), unused.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
        for (const FieldEntry* entry : unused) {
            Error(entry->node, "unknown field '" + std::string(entry->name) + "' of " + m_Node.name());
        }
    }

protected:
    // An absent attribute leaves the target alone, so a new component keeps its default and a
    // component changed by a Set keeps the value it had.
    void Value(std::string_view name, ValueRef ref, bool required) override {
        const FieldEntry* entry = Take(name, required);
        if (entry != nullptr) {
            Parse(*entry, name, ref);
        }
    }

    void Reference(std::string_view name, ReferenceRef ref, bool required) override {
        const FieldEntry* entry = Take(name, required);
        if (entry == nullptr) {
            return;
        }
        const std::string_view path = ValueText::Trim(entry->text);
        if (path.empty()) {
            if (required) {
                Error(entry->node, "required reference '" + std::string(name) + "' is empty");
            }
            return;
        }
        // The path may name an object further down the file that has not been built yet, so the
        // lookup waits for Finish.
        Defer(*entry, name, path, std::move(ref));
    }

    void ValueList(std::string_view name, std::function<void()> clear, std::function<ValueRef()> appendItem,
                   bool required) override {
        const FieldEntry* entry = Take(name, required);
        if (entry == nullptr) {
            return;
        }
        // Reached only when the attribute is present; without it the old items stay.
        clear();
        for (std::string_view item : ValueText::SplitList(entry->text)) {
            const FieldEntry itemEntry{entry->name, item, entry->node};
            // The item is appended before it is parsed, so a bad one is logged but keeps its place
            // in the list with the value appendItem gave it.
            Parse(itemEntry, name, appendItem());
        }
    }

    void ReferenceList(std::string_view name, std::function<void()> clear, ReferenceRef appendItem,
                       bool required) override {
        const FieldEntry* entry = Take(name, required);
        if (entry == nullptr) {
            return;
        }
        clear();
        for (std::string_view item : ValueText::SplitList(entry->text)) {
            // Empty items are dropped without an error. The others queue up in list order, and
            // Finish assigns them in that order.
            if (!item.empty()) {
                Defer(*entry, name, item, appendItem);
            }
        }
    }

private:
    void Set(std::string_view name, std::string_view text, pugi::xml_node node) {
        // A later value replaces an earlier one, so the order of calls in Collect is the
        // precedence. With size 20 from a style and size 30 on the element, one entry with 30
        // remains, and errors point to the element.
        for (FieldEntry& entry : m_Values) {
            if (entry.name == name) {
                entry.text = text;
                entry.node = node;
                return;
            }
        }
        m_Values.push_back({name, text, node});
    }

    const FieldEntry* Take(std::string_view name, bool required) {
        for (FieldEntry& entry : m_Values) {
            if (entry.name == name) {
                // Marked even if the text later proves bad, so one mistake is not reported a
                // second time as an unknown field.
                entry.used = true;
                return &entry;
            }
        }
        if (required) {
            Error(m_Node, "required field '" + std::string(name) + "' of " + m_Node.name() + " is missing");
        }
        return nullptr;
    }

    void Defer(const FieldEntry& entry, std::string_view name, std::string_view path, ReferenceRef ref) {
        m_Build.references.push_back(PendingReference{&m_File, m_File.LineOf(entry.node), std::string(name), path,
                                                      Handle<Object>(m_Base), m_Scene, std::move(ref)});
    }

    // The target is an untyped pointer and the kind alone picks the cast, so a ValueRef must pair
    // the two correctly.
    void Parse(const FieldEntry& entry, std::string_view name, const ValueRef& ref) {
        using Kind = ValueRef::Kind;
        bool ok = true;
        switch (ref.kind) {
        case Kind::Bool:
            ok = Store<bool>(ValueText::ParseBool(entry.text), ref.target);
            break;
        case Kind::Int:
            ok = Store<int>(ValueText::ParseInt(entry.text), ref.target);
            break;
        case Kind::Float: {
            const auto v = ValueText::ParseDouble(entry.text);
            ok = Store<float>(v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt, ref.target);
            break;
        }
        case Kind::Double:
            ok = Store<double>(ValueText::ParseDouble(entry.text), ref.target);
            break;
        // Stored as the parser gives it, outer spaces included, whereas the Enum and Asset cases
        // trim first.
        case Kind::String:
            *static_cast<std::string*>(ref.target) = entry.text;
            break;
        case Kind::Vec2:
            ok = Store<Vec2>(ValueText::ParseVec2(entry.text), ref.target);
            break;
        case Kind::Vec3:
            ok = Store<Vec3>(ValueText::ParseVec3(entry.text), ref.target);
            break;
        case Kind::Color:
            ok = Store<Color>(ValueText::ParseColor(entry.text), ref.target);
            break;
        case Kind::Enum:
            ok = ParseEnum(entry.text, ref);
            break;
        case Kind::Asset: {
            const std::string_view value = ValueText::Trim(entry.text);
            *static_cast<std::string*>(ref.target) = value;
            // The name has been stored by now, so an unknown asset is logged but stays in the
            // field. Empty names are not checked, nor is anything while no check is installed.
            if (!value.empty() && m_Loader.m_AssetCheck && !m_Loader.m_AssetCheck(ref.asset, value)) {
                Error(entry.node, std::string("unknown ") + DataLoading::AssetKindName(ref.asset) + " '" +
                                      std::string(value) + "' in field '" + std::string(name) + "'");
            }
            return;
        }
        }
        if (!ok) {
            Error(entry.node, "bad value '" + std::string(entry.text) + "' for field '" + std::string(name) + "'");
        }
    }

    static bool ParseEnum(std::string_view text, const ValueRef& ref) {
        text = ValueText::Trim(text);
        // Names come first; the text is tried as a number only when no name matches.
        if (ref.setEnumByName(text, ref.target)) {
            return true;
        }
        if (const auto number = ValueText::ParseInt(text)) {
            ref.setEnumByNumber(*number, ref.target);
            return true;
        }
        return false;
    }

    template <class T> static bool Store(const std::optional<T>& value, void* target) {
        // A failed parse leaves the target untouched, so the field keeps its earlier value.
        if (!value) {
            return false;
        }
        *static_cast<T*>(target) = *value;
        return true;
    }

    void Error(const pugi::xml_node& node, const std::string& message) {
        Log::Error("{}:{}: {}", m_File.path, m_File.LineOf(node), message);
        ++m_Build.errors;
        ++m_Loader.m_Errors;
    }

    DataLoader& m_Loader;
    const ParsedDataFile& m_File;
    pugi::xml_node m_Node;
    Build& m_Build;
    Object* m_Base;
    Scene* m_Scene;
    std::vector<FieldEntry>& m_Values;
};

DataLoader::DataLoader(Runtime& runtime, const ComponentRegistry& registry, const AssetPaths& paths)
    : m_Runtime(runtime), m_Registry(registry), m_Paths(paths) {
}

DataLoader::~DataLoader() = default;

const ParsedDataFile* DataLoader::Load(const std::string& file) const {
    auto it = m_Files.find(file);
    if (it != m_Files.end()) {
        return it->second->ok ? it->second.get() : nullptr;
    }
    auto parsed = std::make_unique<ParsedDataFile>();
    parsed->path = file;
    ParsedDataFile& ref = *parsed;
    // Stored before anything is read, so that a failure is remembered too. The map owns the object
    // through a pointer, so `ref` stays valid while the recursive Load calls below add more files.
    m_Files.emplace(file, std::move(parsed));
    const auto text = m_Paths.ReadText(file);
    if (!text) {
        return nullptr;
    }
    // The line starts are gathered before parsing because a parse error already needs them for its
    // message.
    ref.lineStarts.push_back(0);
    for (std::size_t i = 0; i < text->size(); ++i) {
        if ((*text)[i] == '\n') {
            ref.lineStarts.push_back(static_cast<std::ptrdiff_t>(i + 1));
        }
    }
    // load_buffer copies the text, so the tree and all views into it outlive the local string.
    const pugi::xml_parse_result result = ref.document.load_buffer(text->data(), text->size());
    if (!result) {
        Log::Error("{}:{}: {}", file, ref.LineOfOffset(result.offset), result.description());
        ++m_Errors;
        return nullptr;
    }
    // Set before the imports are followed. When two files import each other, the inner Load finds
    // this entry in the cache, which ends the circle, and takes the styles gathered so far.
    ref.ok = true;
    const pugi::xml_node root = ref.document.first_child();
    for (const pugi::xml_node& node : root.children()) {
        const std::string_view kind = node.name();
        if (kind == "Import") {
            const std::string imported = TemplateFile(node.attribute("src").value());
            if (const ParsedDataFile* other = Load(imported)) {
                for (const auto& [name, style] : other->styles) {
                    // emplace keeps a name that is already there, so the first of several imports
                    // wins, while a Style of this file overwrites an imported one below. The
                    // copied node still belongs to the imported document, which the cache keeps.
                    ref.styles.emplace(name, style);
                }
            } else {
                Log::Error("{}:{}: cannot import '{}'", file, ref.LineOf(node), imported);
                ++m_Errors;
            }
        } else if (kind == "Style") {
            ref.styles[node.attribute("name").value()] = node;
        }
    }
    return &ref;
}

// Looks only for the file, so a template that exists but does not parse still gives true.
bool DataLoader::HasTemplate(std::string_view name) const {
    return m_Paths.Exists(TemplateFile(name));
}
bool DataLoader::HasScene(std::string_view name) const {
    return m_Paths.Exists(SceneFile(name));
}

namespace DataLoading {

/// The style elements that apply to a component element, the most basic first, into `chain`.
void StyleChain(const ParsedDataFile& file, pugi::xml_node element, int& errors, int& loaderErrors,
                std::vector<pugi::xml_node>& chain) {
    chain.clear();
    std::string_view styleName = element.attribute("style").value();
    int depth = 0;
    // At most 8 styles are visited, which also ends a circle of bases.
    while (!styleName.empty() && depth++ < 8) {
        auto it = file.styles.find(styleName);
        if (it == file.styles.end()) {
            Log::Error("{}:{}: unknown style '{}'", file.path, file.LineOf(element), styleName);
            ++errors;
            ++loaderErrors;
            break;
        }
        // A style contributes only its child with the same tag as the element; a style without one
        // adds nothing, but its base is still followed. Inserting at the front puts the base
        // first: style Big with base Plain gives Plain, Big, so Collect lets Big override.
        if (pugi::xml_node own = it->second.child(element.name())) {
            chain.insert(chain.begin(), own);
        }
        styleName = it->second.attribute("base").value();
    }
}

// For an Instance this runs on a root that already has its template's attributes: those given
// replace them, absent ones keep them. A value that does not parse is counted and leaves the
// property as it was.
void ApplyObjectAttributes(const ParsedDataFile& file, pugi::xml_node node, Object& object, int& errors,
                           int& loaderErrors) {
    auto fail = [&](const char* what) {
        Log::Error("{}:{}: bad {} '{}'", file.path, file.LineOf(node), what, node.attribute(what).value());
        ++errors;
        ++loaderErrors;
    };
    if (auto a = node.attribute("name")) {
        object.SetName(a.value());
    }
    if (auto a = node.attribute("position")) {
        if (auto v = ValueText::ParseVec3(a.value())) {
            object.SetLocalPosition(*v);
        } else {
            fail("position");
        }
    }
    if (auto a = node.attribute("rotation")) {
        if (auto v = ValueText::ParseDouble(a.value())) {
            object.SetLocalRotation(static_cast<float>(*v));
        } else {
            fail("rotation");
        }
    }
    if (auto a = node.attribute("scale")) {
        // Text that is not a pair is tried as a single number for both axes, so 0.5 gives (0.5,
        // 0.5, 1). z is 1 in either case.
        if (auto v = ValueText::ParseVec2(a.value())) {
            object.SetLocalScale({v->x, v->y, 1});
        } else if (auto s = ValueText::ParseDouble(a.value())) {
            object.SetLocalScale({static_cast<float>(*s), static_cast<float>(*s), 1});
        } else {
            fail("scale");
        }
    }
    for (const pugi::xml_attribute& a : node.attributes()) {
        if (OBJECT_ATTRIBUTES.count(a.name()) == 0) {
            Log::Error("{}:{}: unknown object attribute '{}'", file.path, file.LineOf(node), a.name());
            ++errors;
            ++loaderErrors;
        }
    }
}

} // namespace DataLoading

// Builds the elements of one file. A nested template gets its own Walker through BuildTemplate,
// with its own file and base but the same scene and build.
struct DataLoader::Walker {
    DataLoader& loader;
    const ParsedDataFile& file;
    Scene& scene;
    Build& build;
    Object* base;
    bool sceneMode = false;
    // These two lists are reused from one component to the next to save allocations; Reader and
    // StyleChain empty them before use.
    std::vector<FieldEntry> fieldValues;
    std::vector<pugi::xml_node> styleNodes;

    Object* BuildObject(pugi::xml_node node, Object* parent) {
        Object& object =
            loader.m_Runtime.CreateObjectIn(scene, node.attribute("name").as_string("Object"), parent, true);
        // The first object built is the template's root, from which its reference paths start. It
        // must be set before the children are built, because their Readers copy it into pending
        // references.
        if (base == nullptr && !sceneMode) {
            base = &object;
        }
        DataLoading::ApplyObjectAttributes(file, node, object, build.errors, loader.m_Errors);
        for (pugi::xml_node child : node.children()) {
            BuildChild(child, object);
        }
        // Left until the children and components are in place, so they are added before the object
        // is switched off.
        if (auto a = node.attribute("active"); a && !a.as_bool(true)) {
            object.SetActive(false);
        }
        return &object;
    }

    void BuildChild(pugi::xml_node child, Object& object) {
        const std::string_view kind = child.name();
        if (child.type() != pugi::node_element) {
            return;
        }
        if (kind == "Object") {
            BuildObject(child, &object);
        } else if (kind == "Instance") {
            BuildInstance(child, object);
        } else {
            // Any other element name is taken as a component type, so a misspelt Object ends up as
            // an unknown component.
            AddComponent(child, object);
        }
    }

    void AddComponent(pugi::xml_node node, Object& object) {
        std::unique_ptr<Component> component = loader.m_Registry.Create(node.name());
        if (!component) {
            Log::Error("{}:{}: unknown component '{}'", file.path, file.LineOf(node), node.name());
            ++build.errors;
            ++loader.m_Errors;
            return;
        }
        Component& ref = object.Attach(std::move(component));
        ApplyFields(node, ref, node);
        if (auto a = node.attribute("enabled"); a && !a.as_bool(true)) {
            ref.SetEnabled(false);
        }
    }

    void ApplyFields(pugi::xml_node node, Component& component, pugi::xml_node styleSource) {
        Reader reader(loader, file, node, build, base, sceneMode ? &scene : nullptr, fieldValues);
        DataLoading::StyleChain(file, styleSource, build.errors, loader.m_Errors, styleNodes);
        reader.Collect(styleNodes);
        component.DescribeFields(reader);
        reader.ReportUnused();
    }

    // The order decides what wins: the template is built whole, then come the attributes of the
    // Instance, then its Set elements and added children. References written here start from this
    // file's base, or a scene root in scene mode, and not from the root of the instance.
    void BuildInstance(pugi::xml_node node, Object& parent) {
        const std::string templateName = node.attribute("template").value();
        Object* instance = loader.BuildTemplate(templateName, &parent, scene, build);
        if (instance == nullptr) {
            // Only logged, because BuildTemplate has already raised the build's error count.
            Log::Error("{}:{}: cannot instantiate '{}'", file.path, file.LineOf(node), templateName);
            return;
        }
        bool active = true;
        if (auto a = node.attribute("active")) {
            active = a.as_bool(true);
        }
        DataLoading::ApplyObjectAttributes(file, node, *instance, build.errors, loader.m_Errors);
        for (pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) == "Set") {
                ApplySet(child, *instance);
            } else {
                BuildChild(child, *instance);
            }
        }
        if (!active) {
            instance->SetActive(false);
        }
    }

    /// Changes the components of an object inside an instance, or adds children to it.
    void ApplySet(pugi::xml_node node, Object& instance) {
        const std::string_view path = node.attribute("path").as_string(".");
        Object* target = instance.Find(path);
        if (target == nullptr) {
            Log::Error("{}:{}: no object '{}' in the instance", file.path, file.LineOf(node), path);
            ++build.errors;
            ++loader.m_Errors;
            return;
        }
        for (pugi::xml_node child : node.children()) {
            const std::string_view kind = child.name();
            if (kind == "Object" || kind == "Instance") {
                BuildChild(child, *target);
                continue;
            }
            Component* component = nullptr;
            for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
                // TypeName holds the name the registry created the component under, so it can be
                // compared with the tag. With several components of one type, the first is
                // changed.
                if (target->ComponentAt(i).TypeName() == kind) {
                    component = &target->ComponentAt(i);
                    break;
                }
            }
            if (component == nullptr) {
                AddComponent(child, *target);
            } else {
                ApplyFields(child, *component, child);
            }
        }
    }
};

Object* DataLoader::BuildTemplate(const std::string& name, Object* parent, Scene& scene, Build& build) {
    const std::string file = TemplateFile(name);
    const ParsedDataFile* parsed = Load(file);
    if (parsed == nullptr) {
        // Load logs a parse error itself but returns null for a missing file without a word, so
        // only that case is reported here. The build counts an error either way.
        if (!m_Paths.Exists(file)) {
            Log::Error("Template '{}' does not exist ({})", name, file);
            ++m_Errors;
        }
        ++build.errors;
        return nullptr;
    }
    // The first Object under the file's root element is the template; Style and Import elements
    // beside it were handled by Load.
    const pugi::xml_node rootNode = parsed->document.first_child().child("Object");
    if (!rootNode) {
        Log::Error("{}:{}: a template needs one <Object>", file, parsed->LineOf(parsed->document.first_child()));
        ++build.errors;
        ++m_Errors;
        return nullptr;
    }

    Walker walker{*this, *parsed, scene, build, nullptr};
    return walker.BuildObject(rootNode, parent);
}

// Must run after the last object is built. References are all assigned before the first
// FinishWiring call, so wiring finds the resolved fields filled in.
void DataLoader::Finish(Build& build) {
    for (PendingReference& pending : build.references) {
        Object* target = nullptr;
        if (Object* base = pending.base.Get()) {
            target = base->Find(pending.path);
        } else if (pending.scene != nullptr) {
            // For "Canvas/Hub/Title" the slash is at 6: FindRoot gets "Canvas" and Find gets
            // "Hub/Title". Without a slash the whole path is the root's name and the root itself
            // is the target.
            const auto slash = pending.path.find('/');
            if (Object* root = pending.scene->FindRoot(std::string_view(pending.path).substr(0, slash))) {
                target =
                    slash == std::string::npos ? root : root->Find(std::string_view(pending.path).substr(slash + 1));
            }
        }
        if (target == nullptr) {
            Log::Error("{}:{}: field '{}' names no object '{}'", pending.file->path, pending.line, pending.field,
                       pending.path);
        } else if (!pending.ref.assign(*target)) {
            Log::Error("{}:{}: field '{}': object '{}' has no {}", pending.file->path, pending.line, pending.field,
                       pending.path, pending.ref.type->name());
        } else {
            // A resolved reference skips the counting below, which both error branches share.
            continue;
        }
        ++build.errors;
        ++m_Errors;
    }
    build.references.clear();
    for (const Handle<Object>& root : build.roots) {
        // A root destroyed in the meantime gives null here and is skipped.
        if (Object* object = root.Get()) {
            object->FinishWiring();
        }
    }
}

// Null means that the template could not be loaded or holds no Object. Errors further inside are
// logged and counted, but the tree is still returned.
Object* DataLoader::Instantiate(std::string_view name, Object* parent) {
    Scene& scene = parent != nullptr ? *parent->GetScene() : m_Runtime.ActiveScene();
    Build build;
    Object* root = BuildTemplate(std::string(name), parent, scene, build);
    if (root != nullptr) {
        build.roots.emplace_back(*root);
    }
    Finish(build);
    return root;
}

Object* DataLoader::InstantiateInScene(std::string_view name, Scene& scene) {
    Build build;
    Object* root = BuildTemplate(std::string(name), nullptr, scene, build);
    if (root != nullptr) {
        build.roots.emplace_back(*root);
    }
    Finish(build);
    return root;
}

// False means that the file could not be loaded. Errors in single objects leave the result true,
// and what was built stays in the scene.
bool DataLoader::BuildScene(std::string_view name, Scene& scene) {
    const std::string file = SceneFile(name);
    const ParsedDataFile* parsed = Load(file);
    if (parsed == nullptr) {
        return false;
    }
    // A scene is a list of root objects; its references name a root first ("Canvas/Hub").
    Build build;
    for (pugi::xml_node node : parsed->document.first_child().children()) {
        const std::string_view kind = node.name();
        if (kind != "Object" && kind != "Instance") {
            continue;
        }
        // Every root gets its own Walker but shares the Build, so a reference may name a root that
        // comes later in the file.
        Walker walker{*this, *parsed, scene, build, nullptr, true};
        Object* root = nullptr;
        if (kind == "Object") {
            root = walker.BuildObject(node, nullptr);
        } else {
            // BuildInstance needs a parent, so a temporary object holds the instance until it is
            // moved to the top level. The move has to come before Destroy, while the instance
            // still hangs under the holder. If the template failed, the holder has no child and no
            // root is recorded.
            Object& holder = m_Runtime.CreateObjectIn(scene, "Instance", nullptr, true);
            walker.BuildInstance(node, holder);
            root = holder.ChildCount() > 0 ? &holder.Child(0) : nullptr;
            if (root != nullptr) {
                root->SetParent(nullptr, false);
            }
            holder.Destroy();
        }
        if (root != nullptr) {
            build.roots.emplace_back(*root);
        }
    }
    Finish(build);
    return true;
}

} // namespace Engine
