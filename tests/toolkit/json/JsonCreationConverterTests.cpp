/*
 * Tests a converter that reads JSON into one of several record types behind a common base. The
 * converter looks at the "Type" member to choose an empty record, and the from_json function of
 * the chosen type supplies the members. Callers get a base pointer back, which the tests cast down
 * to see which type was made. Writing through the converter is refused.
 */
#include <gtest/gtest.h>

#include "toolkit/json/JsonCreationConverter.h"

namespace ToolkitTests {

/// Records of two kinds behind one base, read by their "Type" member.
struct TaskRecord {
    // The virtual destructor also makes the type polymorphic, which the dynamic_cast checks below
    // depend on.
    virtual ~TaskRecord() = default;
    std::string Type;
    int Goal = 0;
};
struct TapTask final : TaskRecord {
    int Taps = 0;
};
struct StarTask final : TaskRecord {
    int Stars = 0;
    std::string Mode;
};

// The base members are read here too, because TaskRecord has no from_json of its own. at() throws
// when a member is absent, so a record is never quietly left half filled.
void from_json(const nlohmann::json& j, TapTask& t) {
    j.at("Type").get_to(t.Type);
    j.at("Goal").get_to(t.Goal);
    j.at("Taps").get_to(t.Taps);
}
void from_json(const nlohmann::json& j, StarTask& t) {
    j.at("Type").get_to(t.Type);
    j.at("Goal").get_to(t.Goal);
    j.at("Stars").get_to(t.Stars);
    j.at("Mode").get_to(t.Mode);
}

class TaskConverter final : public ZarnTools::JsonCreationConverter<TaskRecord> {
protected:
    // An unknown or absent "Type" falls through to the empty result, which ReadJson turns into a
    // null pointer.
    Creation Create(const std::type_info&, const nlohmann::json& jObject) const override {
        const std::string type = jObject.value("Type", "");
        if (type == "Tap") {
            return Make<TapTask>();
        }
        if (type == "Stars") {
            return Make<StarTask>();
        }
        return {};
    }
};

TEST(JsonCreationConverter, ReadsTheRecordOfTheNamedKindWithAllMembers) {
    const TaskConverter converter;
    // This is passed in as the existing value to show that reading makes a new record and does not
    // hand this one back.
    const StarTask existing;
    auto record = converter.ReadJson(nlohmann::json::parse(R"({"Type":"Stars","Goal":3,"Stars":9,"Mode":"Hard"})"),
                                     typeid(TaskRecord), &existing);
    auto* stars = dynamic_cast<StarTask*>(record.get());
    ASSERT_NE(stars, nullptr);
    EXPECT_NE(stars, &existing);
    EXPECT_EQ(stars->Goal, 3);
    EXPECT_EQ(stars->Stars, 9);
    EXPECT_EQ(stars->Mode, "Hard");
    auto tap = converter.ReadJson(nlohmann::json::parse(R"({"Type":"Tap","Goal":1,"Taps":40})"));
    ASSERT_NE(dynamic_cast<TapTask*>(tap.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TapTask*>(tap.get())->Taps, 40);
    EXPECT_EQ(converter.ReadJson(nlohmann::json::parse(R"({"Type":"Unknown"})")), nullptr);
}

TEST(JsonCreationConverter, OnlyReads) {
    const TaskConverter converter;
    nlohmann::json out;
    EXPECT_THROW(converter.WriteJson(out, TapTask{}), ZarnTools::NotImplementedError);
    EXPECT_THROW(converter.ReadJson(nlohmann::json::array()), nlohmann::json::type_error);
    EXPECT_TRUE(TaskConverter::CanConvert<StarTask>());
    EXPECT_FALSE(TaskConverter::CanConvert<std::string>());
}

} // namespace ToolkitTests
