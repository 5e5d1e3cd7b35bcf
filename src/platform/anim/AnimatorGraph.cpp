/*
 * Turns the JSON text of an animator controller into a checked AnimatorGraph of states and
 * transitions that refer to each other by name. Parse reads the states first, then the default
 * state and the transitions, because the last two are checked through StateIndex against the
 * finished state list. The first problem found ends the parse with a message in error and a null
 * result, so a caller gets a whole graph or none.
 */
#include "platform/anim/AnimatorGraph.h"

#include <algorithm>
#include <set>

#include "platform/json/Json.h"

namespace ks {

// Linear search by exact name; -1 means no such state, and Parse relies on that to refuse dangling
// names.
int AnimatorGraph::StateIndex(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return int(i);
    return -1;
}

std::shared_ptr<AnimatorGraph> AnimatorGraph::Parse(const std::string& path,
                                                    const std::string& json, std::string& error) {
    // Adds the controller's path to every message, so a log line shows which resource is broken.
    auto fail = [&](const std::string& why) {
        error = "animator '" + path + "': " + why;
        return nullptr;
    };
    std::string jsonError;
    auto doc = JsonTryParse(json, jsonError);
    if (!doc)
        return fail(jsonError);
    const JsonValue* states = doc->Get("states");
    if (!doc->IsObject() || !states || !states->IsArray() || states->Items().empty())
        return fail("no \"states\" list");
    auto c = std::make_shared<AnimatorGraph>();
    c->path = path;
    std::set<std::string> names;
    for (const JsonValue& s : states->Items()) {
        AnimatorState st;
        st.name = s.StringAt("name");
        if (st.name.empty())
            return fail("a state without a name");
        // Names must be unique because StateIndex returns the first match, which would leave a
        // second state of that name unreachable.
        if (!names.insert(st.name).second)
            return fail("two states named '" + st.name + "'");
        st.length = float(s.NumberAt("length", 1));
        st.speed = float(s.NumberAt("speed", 1));
        st.loop = s.BoolAt("loop", true);
        // Written as a negated test so that a NaN is refused along with 0 and negative lengths.
        if (!(st.length > 0))
            return fail("state '" + st.name + "' has no length");
        // Frames are optional, and entries that are not strings are skipped instead of failing the
        // parse.
        if (const JsonValue* f = s.Get("frames"); f && f->IsArray())
            for (const JsonValue& frame : f->Items())
                if (frame.IsString())
                    st.frames.push_back(frame.AsString());
        if (const JsonValue* ev = s.Get("events"); ev && ev->IsArray())
            for (const JsonValue& e : ev->Items()) {
                AnimationEvent a{float(e.NumberAt("time", 0)), e.StringAt("function")};
                if (a.function.empty())
                    return fail("an event of '" + st.name + "' calls nothing");
                st.events.push_back(a);
            }
        // Events may be listed in any order in the file; the stable sort puts them by time and
        // keeps file order for events that share one.
        std::stable_sort(
            st.events.begin(), st.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        c->states.push_back(std::move(st));
    }
    // Without a default in the file the first state is used; front() is valid because an empty
    // list was refused above.
    c->defaultState = doc->StringAt("defaultState", c->states.front().name);
    if (c->StateIndex(c->defaultState) < 0)
        return fail("no default state '" + c->defaultState + "'");
    if (const JsonValue* tr = doc->Get("transitions"); tr && tr->IsArray())
        for (const JsonValue& t : tr->Items()) {
            AnimatorTransition a;
            a.from = t.StringAt("from", "*");
            a.to = t.StringAt("to");
            a.trigger = t.StringAt("trigger");
            // Stored as an optional so that an exit time of 0 still counts as present in the check
            // below.
            if (const JsonValue* e = t.Get("exitTime"); e && e->IsNumber())
                a.exitTime = float(e->Number());
            if (c->StateIndex(a.to) < 0)
                return fail("a transition to the unknown state '" + a.to + "'");
            if (a.from != "*" && c->StateIndex(a.from) < 0)
                return fail("a transition from the unknown state '" + a.from + "'");
            if (a.trigger.empty() && !a.exitTime)
                return fail("the transition " + a.from + " -> " + a.to +
                            " has neither trigger nor exit time");
            c->transitions.push_back(std::move(a));
        }
    return c;
}

}  // namespace ks
