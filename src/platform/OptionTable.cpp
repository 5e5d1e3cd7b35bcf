#include "platform/OptionTable.h"

#include <algorithm>

namespace ks {

std::string OptionTable::Quoted(const std::string& text) const {
    return quote + text + quote;
}

const CommandOption* OptionTable::Find(const std::string& name) const {
    for (const CommandOption& o : options)
        if (std::find(o.names.begin(), o.names.end(), name) != o.names.end())
            return &o;
    return nullptr;
}

bool OptionTable::Read(const std::vector<std::string>& args, std::string& error) const {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const CommandOption* option = Find(a);
        if (!option) {
            if (word && (a.empty() || a[0] != '-')) {
                if (!word(a, error))
                    return false;
                continue;
            }
            error = "unknown option " + Quoted(a);
            return false;
        }
        std::string value;
        if (option->takesValue) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            value = args[++i];
        }
        error.clear();
        if (!option->take(value, error)) {
            if (error.empty())
                error = option->wants + ", not " + Quoted(value);
            return false;
        }
    }
    return true;
}

CommandOption OptionTable::Switch(std::vector<std::string> names, bool& flag) {
    return {std::move(names), false, "", [&flag](const std::string&, std::string&) {
                flag = true;
                return true;
            }};
}

CommandOption OptionTable::Text(std::string name, std::string& out) {
    return {{std::move(name)}, true, "", [&out](const std::string& value, std::string&) {
                out = value;
                return true;
            }};
}

CommandOption OptionTable::Checked(std::string name, std::string wants,
                                   std::function<bool(const std::string& value)> accept) {
    return {{std::move(name)},
            true,
            std::move(wants),
            [accept = std::move(accept)](const std::string& value, std::string&) {
                return accept(value);
            }};
}

}  // namespace ks
