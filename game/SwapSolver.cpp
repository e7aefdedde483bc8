/*
 * Searches over whole layouts for a way to the solved one and hands back just its first move. next
 * measures the distances between holes, turns the targets into a cost per layout, then expands the
 * cheapest queued layout until one costs 0. The estimate counts three times against the moves
 * made, so the way found need not be the shortest.
 */
#include "SwapSolver.h"

#include <algorithm>
#include <queue>
#include <set>
#include <unordered_set>

namespace tob::game {

namespace {

using Layout = std::vector<int>;  // the hole of each piece

struct Node {
  int f, g;
  std::size_t serial;
  Layout at;
  SwapMove first;
  // Used through std::greater, so the lowest f comes out on top; equal f goes to the earlier push,
  // and the same layout gives the same move each time.
  bool operator>(const Node& o) const { return f != o.f ? f > o.f : serial > o.serial; }
};

}  // namespace

std::vector<int> SwapSolver::targets(const SwapRow& row, int piece) {
  switch (row.test) {
    case SwapTest::EachOnOwn: return {piece};
    case SwapTest::Listed: return {row.listed.at(std::size_t(piece - 1))};
    case SwapTest::Groups: {
      int g1 = row.listed.at(0), g2 = row.listed.at(1);
      std::vector<int> out;
      // With listed {3, 2}, pieces 1 to 3 belong on holes 1 to 3, and pieces 4 and 5 on holes 4
      // and 5.
      for (int h = piece <= g1 ? 1 : g1 + 1; h <= (piece <= g1 ? g1 : g1 + g2); ++h) out.push_back(h);
      return out;
    }
  }
  return {};
}

std::optional<SwapMove> SwapSolver::next(const SwapRow& row, const std::vector<int>& start) {
  const int holes = int(row.paths.size());
  const int pieces = int(start.size());
  for (int h : start)
    if (h < 1 || h > holes) return std::nullopt;
  // Moves between holes, counted along the paths.
  std::vector<std::vector<int>> dist(std::size_t(holes + 1), std::vector<int>(std::size_t(holes + 1), 1 << 20));
  for (int a = 1; a <= holes; ++a) {
    std::queue<int> q;
    // One breadth-first pass per hole; a hole that no path reaches keeps 1 << 20.
    dist[a][a] = 0;
    q.push(a);
    while (!q.empty()) {
      int x = q.front();
      q.pop();
      for (int y : row.paths[std::size_t(x - 1)])
        if (y >= 1 && y <= holes && dist[a][y] > dist[a][x] + 1) {
          dist[a][y] = dist[a][x] + 1;
          q.push(y);
        }
    }
  }
  std::vector<std::vector<int>> goal(std::size_t(pieces + 1));
  for (int k = 1; k <= pieces; ++k) goal[k] = targets(row, k);
  auto cost = [&](const Layout& at) {
    int c = 0;
    for (int k = 1; k <= pieces; ++k) {
      int best = 1 << 20;
      for (int t : goal[k]) best = std::min(best, dist[at[k - 1]][t]);
      c += best;
    }
    return c;
  };
  // Pieces of one group are alike: a layout is known by the holes each group stands on.
  auto key = [&](const Layout& at) {
    if (row.test != SwapTest::Groups) return at;
    int g1 = row.listed.at(0);
    Layout a(at.begin(), at.begin() + g1), b(at.begin() + g1, at.end());
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    // Holes start at 1, so 0 can only be the divider: with a first group of two, {4, 1, 3} becomes
    // {1, 4, 0, 3}.
    a.push_back(0);
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Hash {
    std::size_t operator()(const Layout& l) const {
      std::size_t h = 0;
      for (int v : l) h = h * 31 + std::size_t(v);
      return h;
    }
  };
  if (cost(start) == 0) return std::nullopt;
  std::unordered_set<Layout, Hash> seen{key(start)};
  std::priority_queue<Node, std::vector<Node>, std::greater<Node>> frontier;
  std::size_t serial = 0;
  frontier.push(Node{3 * cost(start), 0, serial++, start, {}});
  int visits = 0;
  while (!frontier.empty() && visits++ < kMaxVisits) {
    Node n = frontier.top();
    frontier.pop();
    if (n.g > 0 && cost(n.at) == 0) return n.first;
    std::vector<int> pieceAt(std::size_t(holes + 1), 0);
    for (int k = 1; k <= pieces; ++k) pieceAt[n.at[k - 1]] = k;
    for (int k = 1; k <= pieces; ++k) {
      int h = n.at[k - 1];
      for (int to : row.paths[std::size_t(h - 1)]) {
        if (to < 1 || to > holes) continue;
        Layout next = n.at;
        SwapMove move{k, 0, to};
        if (row.mode == SwapMode::Swap) {
          int other = pieceAt[to];
          if (!other) continue;
          next[other - 1] = h;
          move.other = other;
          move.hole = 0;
        } else if (pieceAt[to]) {
          continue;
        }
        next[k - 1] = to;
        // Marked when queued, so a layout enters once and a later way to it is dropped, even a
        // shorter one.
        if (!seen.insert(key(next)).second) continue;
        // Layouts one move from the start record that move and deeper ones inherit it, so no path
        // has to be traced back.
        frontier.push(Node{n.g + 1 + 3 * cost(next), n.g + 1, serial++, next, n.g == 0 ? move : n.first});
      }
    }
  }
  return std::nullopt;
}

}  // namespace tob::game
