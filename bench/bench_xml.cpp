// The module's XML document tree against pugixml: building a tree of groups of
// 100 items with an attribute each, n children of one node, path look-ups in
// such a tree, and removing half the subtrees.
#include "bench_pair.h"

#include "orvanta/support/support_init.h"
#include "orvanta/support/xml_document.h"

#include <pugixml.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Compares building, widening, searching and thinning an XML tree in CXmlDocument with the same
// work in pugixml. Both sides draw on the same generated names and build trees of the same shape,
// so the paths from LookupPaths suit either one. The building cases time the creation and
// destruction of the document as well, while the look-up and removal cases keep their setup out of
// the measurement. The support library must be initialised before a module document is made, which
// the registering initialiser does ahead of main.
std::vector<std::string> Names(const char* prefix, size_t n) {
    std::vector<std::string> v(n);
    for (size_t i = 0; i < n; ++i) {
        char name[32];
        snprintf(name, sizeof name, "%s%zu", prefix, i);
        v[i] = name;
    }
    return v;
}

// n items in groups of 100 named g<k>, items named i<j> with an attribute id.
void BuildOrv(CXmlDocument& doc, size_t n, const std::vector<std::string>& groups,
              const std::vector<std::string>& items) {
    // A new module document already has a root to add to, whereas BuildRef has to append its ROOT
    // element itself.
    XMLNODE* root = doc.GetFirstChild(NULL);
    XMLNODE* group = NULL;
    for (size_t i = 0; i < n; ++i) {
        // Item 250 becomes i50 in group g2, which was opened at i = 200. Since i = 0 opens a group
        // too, group is set before its first use.
        if (i % 100 == 0) {
            group = doc.AddChild(root, groups[i / 100].c_str(), XML_NODE_ELEMENT, XML_ADD_ALWAYS);
        }
        XMLNODE* item = doc.AddChild(group, items[i % 100].c_str(), XML_NODE_ELEMENT, XML_ADD_ALWAYS);
        doc.SetAttribute(item, "id", items[i % 100].c_str());
    }
}

void BuildRef(pugi::xml_document& doc, size_t n, const std::vector<std::string>& groups,
              const std::vector<std::string>& items) {
    pugi::xml_node root = doc.append_child("ROOT");
    pugi::xml_node group;
    for (size_t i = 0; i < n; ++i) {
        if (i % 100 == 0) {
            group = root.append_child(groups[i / 100].c_str());
        }
        pugi::xml_node item = group.append_child(items[i % 100].c_str());
        item.append_attribute("id").set_value(items[i % 100].c_str());
    }
}

void BuildOrvCase(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    // The extra name covers a last group that is only partly filled: 250 items need g0 to g2, and
    // 250 / 100 + 1 is 3. When n is a multiple of 100 it goes unused.
    const auto groups = Names("g", n / 100 + 1), items = Names("i", 100);
    for (auto _ : state) {
        CXmlDocument doc;
        BuildOrv(doc, n, groups, items);
        // Makes the compiler treat memory as observed here, so that the writes of the build are
        // not dropped as unused.
        benchmark::ClobberMemory();
    }
}

void BuildRefCase(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    const auto groups = Names("g", n / 100 + 1), items = Names("i", 100);
    for (auto _ : state) {
        pugi::xml_document doc;
        BuildRef(doc, n, groups, items);
        benchmark::ClobberMemory();
    }
}

// The children share one parent and one name, so the case shows how the cost of adding behaves as
// the list of siblings grows.
void ChildrenOrv(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        CXmlDocument doc;
        XMLNODE* root = doc.GetFirstChild(NULL);
        for (size_t i = 0; i < n; ++i) {
            doc.AddChild(root, "item", XML_NODE_ELEMENT, XML_ADD_ALWAYS);
        }
        benchmark::ClobberMemory();
    }
}

void ChildrenRef(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child("ROOT");
        for (size_t i = 0; i < n; ++i) {
            root.append_child("item");
        }
        benchmark::ClobberMemory();
    }
}

// 1000 look-ups of ROOT/g<k>/i<j> at random places of a tree of n items.
std::vector<std::string> LookupPaths(size_t n) {
    std::vector<std::string> paths;
    orvbench::Lcg rng;
    // Counts full groups only, so each path names an item that exists. n must be at least 100, or
    // the remainder below would divide by zero.
    const size_t groups = n / 100;
    for (int i = 0; i < 1000; ++i) {
        std::string p = "ROOT/g";
        // With n = 2000 there are 20 groups, and draws of 12345 and 678 give ROOT/g5/i78.
        p += std::to_string(rng.Next() % groups);
        p += "/i";
        p += std::to_string(rng.Next() % 100);
        paths.push_back(p);
    }
    return paths;
}

void PathsOrv(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    const auto groups = Names("g", n / 100 + 1), items = Names("i", 100);
    // Tree and paths are made once before the loop, so an iteration is 1000 searches of an
    // unchanged tree.
    CXmlDocument doc;
    BuildOrv(doc, n, groups, items);
    const auto paths = LookupPaths(n);
    for (auto _ : state) {
        for (const std::string& p : paths) {
            benchmark::DoNotOptimize(doc.FindPath(p.c_str()));
        }
    }
}

void PathsRef(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    const auto groups = Names("g", n / 100 + 1), items = Names("i", 100);
    pugi::xml_document doc;
    BuildRef(doc, n, groups, items);
    const auto paths = LookupPaths(n);
    for (auto _ : state) {
        for (const std::string& p : paths) {
            // The path is split at '/' by default and followed from the document node, which is
            // why it begins with ROOT.
            benchmark::DoNotOptimize(doc.first_element_by_path(p.c_str()));
        }
    }
}

// n subtrees (an element with a child and an attribute) under the root; every
// second one is removed. Only the removal is timed.
void RemoveOrv(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Kept on the heap so that the delete below falls in a paused stretch; a local document
        // would be destroyed at the end of the iteration, after timing had resumed.
        auto* doc = new CXmlDocument;
        XMLNODE* root = doc->GetFirstChild(NULL);
        std::vector<XMLNODE*> nodes(n);
        for (size_t i = 0; i < n; ++i) {
            nodes[i] = doc->AddChild(root, "sub", XML_NODE_ELEMENT, XML_ADD_ALWAYS);
            doc->SetAttribute(nodes[i], "id", "1");
            doc->AddChild(nodes[i], "leaf", XML_NODE_ELEMENT, XML_ADD_ALWAYS);
        }
        state.ResumeTiming();
        // Takes indices 0, 2, 4 and so on, which for n = 5 is three nodes. Each is reached through
        // its stored pointer, so no search is timed, and a removed node is not used again.
        for (size_t i = 0; i < n; i += 2) {
            doc->RemoveNode(nodes[i]);
        }
        state.PauseTiming();
        delete doc;
        state.ResumeTiming();
    }
}

void RemoveRef(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* doc = new pugi::xml_document;
        pugi::xml_node root = doc->append_child("ROOT");
        std::vector<pugi::xml_node> nodes(n);
        for (size_t i = 0; i < n; ++i) {
            nodes[i] = root.append_child("sub");
            nodes[i].append_attribute("id").set_value("1");
            nodes[i].append_child("leaf");
        }
        state.ResumeTiming();
        for (size_t i = 0; i < n; i += 2) {
            // remove_child drops the whole subtree, its leaf and attribute included.
            root.remove_child(nodes[i]);
        }
        state.PauseTiming();
        delete doc;
        state.ResumeTiming();
    }
}

// The initialiser runs before main and is there for its calls; the returned 0 only gives the
// constant a value.
const int kRegistered = [] {
    SupportLibraryInit(); // the module-wide heaps, as in the module
    orvbench::Pair("xml.build", BuildOrvCase, BuildRefCase);
    orvbench::Pair("xml.children_of_one", ChildrenOrv, ChildrenRef);
    orvbench::Pair("xml.path_lookups_x1000", PathsOrv, PathsRef);
    orvbench::Pair("xml.remove_half", RemoveOrv, RemoveRef);
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
