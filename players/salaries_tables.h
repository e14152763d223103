// The constant tables of the salary code (salaries_tables.cpp).
#pragma once

constexpr int MINIMUM_SALARY_FIRST_YEAR = 2015;
constexpr int MINIMUM_SALARY_YEARS = 6;
constexpr int MINIMUM_SALARY_STEPS = 11;  // 0..10 years of service, 10 standing for more
// Years without a row of their own inflate 2019's.
constexpr int MINIMUM_SALARY_INFLATED_YEAR = 2019;
extern const int MINIMUM_SALARIES[MINIMUM_SALARY_YEARS][MINIMUM_SALARY_STEPS];

extern const int ROOKIE_BONUS_ANCHORS[7][3];
extern const int ROOKIE_SALARY_ANCHORS[7][3];

constexpr int SALARY_AGE_FIRST = 20;
constexpr int SALARY_AGE_STEPS = 20;
extern const int SALARY_AGE_FACTORS[SALARY_AGE_STEPS];
