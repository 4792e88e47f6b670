#pragma once
#include <string>

// One setting: a value with the label the menus show and the key the ini file stores it
// under. Settings holds every variable as a member, so none is ever destroyed through a
// base pointer; the destructor is protected to keep it that way.
class ConsoleVariable {
public:
    ConsoleVariable(std::string label, std::string iniKey) : label(std::move(label)), iniKey(std::move(iniKey)) {}
    ConsoleVariable(const ConsoleVariable&) = delete;
    ConsoleVariable& operator=(const ConsoleVariable&) = delete;

    const std::string& GetLabel() const { return label; }
    const std::string& GetIniKey() const { return iniKey; }

    // The value as the ini file stores it.
    virtual std::string GetIniValue() const { return {}; }
    // Sets the value from ini text; text a kind cannot parse is handled by that kind.
    virtual void SetIniValue(const std::string&) {}
    virtual void ResetToDefault() {}

protected:
    ~ConsoleVariable() = default;

private:
    std::string label;
    std::string iniKey;
};
