// Test support: the next draws of the game's generator set by hand, so a test can put a
// chosen value (the top draw above all) exactly where a rule draws.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

constexpr uint32_t TOP_DRAW = 0xFFFFFFFFu;

// The next draws will be exactly these (at most 624), then the generator goes on from
// the words left as zero.
void Plant_Draws(std::initializer_list<uint32_t> draws);
void Plant_Draws(const std::vector<uint32_t>& draws);
// The raw draw that a uniform U(n) turns into k (the lowest such draw).
uint32_t Draw_For(int k, int n);
