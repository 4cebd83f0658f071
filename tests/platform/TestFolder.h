/*
 * Gives a test its own uniquely named directory under the system temp path for as long as the
 * object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A fresh temporary folder for one test, removed with everything in it afterwards.
class TestFolder {
public:
    TestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvel-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real name only after
        // this call succeeds.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_Path = pattern;
    }
    ~TestFolder() {
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};
