/*
 * Makes a folder whose name joins the process id, the running test's name and six characters
 * picked by mkdtemp, keeps its path for the object's life and removes the tree in the destructor.
 * Write puts a file under that path, making the folders it needs first.
 */
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cctype>

#include "engine/resources/Resources.hpp"

namespace tp::test {

namespace {

// The running test's name, safe as part of a file name.
std::string TestTag() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string tag = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    // A parameterised test has a slash in its name, which would split the path: "Suite/0.Case"
    // becomes "Suite_0.Case".
    for (char& c : tag)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')) c = '_';
    return tag;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) /
                           ("tp-" + std::to_string(::getpid()) + "-" + TestTag() + "-XXXXXX"))
                              .string();
    // mkdtemp replaces the X's in place, so the buffer must be writable, and afterwards pattern is
    // the real name.
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(_path, ec);
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = _path / name;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    tp::WriteWholeFileAtomically(file, content);
    return file;
}

}  // namespace tp::test
