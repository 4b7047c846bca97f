"""Chromium's accessibility tree of the page, what a screen reader is
given, read through the DevTools protocol and keyed by the id of the
element each node stands for."""


class Node:
    def __init__(self, raw, tree):
        self._tree = tree
        self.ignored = raw.get("ignored", False)
        self.role = raw.get("role", {}).get("value", "")
        self.name = raw.get("name", {}).get("value", "")
        self.value = raw.get("value", {}).get("value")
        self.description = raw.get("description", {}).get("value", "")
        self.props = {p["name"]: p["value"].get("value") for p in raw.get("properties", [])}
        self.child_ids = raw.get("childIds", [])
        self.element = tree.element_ids.get(raw.get("backendDOMNodeId"))

    def descendants(self):
        """Every node below this one, the ignored ones' children included."""
        for child_id in self.child_ids:
            child = self._tree.nodes.get(child_id)
            if child:
                yield child
                yield from child.descendants()

    def text(self):
        """The texts a screen reader reads inside the node, in order."""
        return [n.name for n in self.descendants() if n.role == "StaticText" and not n.ignored]

    def __repr__(self):
        return f"<{self.role} {self.name!r} of #{self.element}>"


class Tree:
    def __init__(self, browser):
        dom = browser.cdp("DOM.getDocument", depth=-1)["root"]
        self.element_ids = {}
        self._index(dom)
        raw = browser.cdp("Accessibility.getFullAXTree")["nodes"]
        self.nodes = {r["nodeId"]: Node(r, self) for r in raw}

    def _index(self, node):
        attributes = node.get("attributes", [])
        for name, value in zip(attributes[::2], attributes[1::2]):
            if name == "id":
                self.element_ids[node["backendNodeId"]] = value
        for child in node.get("children", []):
            self._index(child)

    def exposed(self):
        """The nodes a screen reader is given."""
        return [n for n in self.nodes.values() if not n.ignored]

    def of(self, element_id):
        """The exposed node of the element of that id, or None."""
        return next((n for n in self.exposed() if n.element == element_id), None)
