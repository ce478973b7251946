#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a layer its library does
not link, or when files include one another in a circle.

A circle is counted between components, a header and its .cpp taken as one:
a.cpp including b.h while b.cpp includes a.h ties a and b together as surely
as two headers including each other.

The layers are the folders under src/; which layer may include which is read
from the target_link_libraries of their CMakeLists.txt, so the check follows
the build. Usage: check-layers.py [SOURCE_ROOT]   (default: the checkout)
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
ADD_TARGET = re.compile(r'\badd_(?:library|executable)\s*\(\s*([A-Za-z0-9_]+)')
LINKS = re.compile(r'\btarget_link_libraries\s*\(\s*([A-Za-z0-9_]+)([^)]*)\)', re.DOTALL)
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.cxx')


def readText(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return f.read()


def layerGraph(src):
    """Each layer (folder of src/) and the layers it links, directly or not."""
    targetLayer = {}
    direct = {}
    for layer in sorted(os.listdir(src)):
        if not os.path.isfile(os.path.join(src, layer, 'CMakeLists.txt')):
            continue
        # A layer's folders may have CMakeLists.txt of their own.
        text = '\n'.join(readText(os.path.join(folder, 'CMakeLists.txt'))
                         for folder, _, names in sorted(os.walk(os.path.join(src, layer)))
                         if 'CMakeLists.txt' in names)
        for target in ADD_TARGET.findall(text):
            targetLayer[target] = layer
        direct.setdefault(layer, set())
        for target, libraries in LINKS.findall(text):
            direct[layer].update(libraries.split())
    links = {layer: {targetLayer[t] for t in targets if t in targetLayer} - {layer}
             for layer, targets in direct.items()}
    reach = {}
    for layer in links:
        seen, todo = set(), list(links[layer])
        while todo:
            other = todo.pop()
            if other not in seen:
                seen.add(other)
                todo.extend(links.get(other, ()))
        reach[layer] = seen
    return reach


def sourceFiles(src, layers):
    for layer in sorted(layers):
        for folder, dirs, names in os.walk(os.path.join(src, layer)):
            dirs.sort()
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), src).replace(os.sep, '/')


def resolve(src, includer, written):
    """The file under src/ an include names, as the compiler would find it
    (beside the includer first, then from src/), or None for other headers."""
    for base in (os.path.dirname(includer), ''):
        candidate = os.path.normpath(os.path.join(base, written)).replace(os.sep, '/')
        if not candidate.startswith('../') and os.path.isfile(os.path.join(src, candidate)):
            return candidate
    return None


def component(path):
    return os.path.splitext(path)[0]


def lineOf(text, offset):
    return text.count('\n', 0, offset) + 1


def strongComponents(graph):
    """Tarjan's algorithm, iterative: the groups of files that reach one another."""
    index, low, onStack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        onStack.add(root)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    onStack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in onStack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    onStack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1 or node in graph[node]:
                    groups.append(sorted(group))
    return groups


def oneCircle(graph, group):
    """A shortest circle through the first file of a group, to show the way round."""
    members = set(group)
    start = group[0]
    previous = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for child in sorted(graph[node]):
            if child == start:
                path = [node]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if child in members and child not in previous:
                previous[child] = node
                queue.append(child)
    return [start, start]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    src = os.path.join(root, 'src')
    reach = layerGraph(src)
    if not reach:
        print(f'check-layers: no layer libraries found under {src}', file=sys.stderr)
        return 2

    problems = []
    graph = {}
    for path in sourceFiles(src, reach):
        layer = path.split('/')[0]
        text = readText(os.path.join(src, path))
        unit = component(path)
        graph.setdefault(unit, set())
        for match in INCLUDE.finditer(text):
            written = match.group(1)
            target = resolve(src, path, written)
            if target is None:
                continue
            if component(target) != unit:
                graph[unit].add(component(target))
            other = target.split('/')[0]
            if other != layer and other not in reach.get(layer, set()):
                problems.append(f'src/{path}:{lineOf(text, match.start())}: {layer} includes "{written}" '
                                f'of {other}, which {layer} does not link')
    for group in strongComponents({k: v & graph.keys() for k, v in graph.items()}):
        circle = oneCircle(graph, group)
        problems.append('include circle: ' + ' -> '.join(f'src/{p}' for p in circle)
                        + (f' (one of several among {", ".join(group)})' if len(group) > len(circle) - 1 else ''))

    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f'check-layers: {len(problems)} problem(s)', file=sys.stderr)
        return 1
    order = sorted(reach, key=lambda l: (len(reach[l]), l))
    print('check-layers: no upward include and no include circle in ' + ' < '.join(order))
    return 0


if __name__ == '__main__':
    sys.exit(main())
