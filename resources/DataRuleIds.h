// Resource ids of the data rule dialog.
#pragma once

// Numbers the data rule dialog and its controls for code and resource script alike; the control
// ids must stay distinct within the dialog.
#define IDD_DATA_RULE          32001

#define IDC_RULE_TEMPLATE      1011
#define IDC_RULE_START         1016
#define IDC_RULE_SEQUENCE      1017
#define IDC_RULE_BROWSE        1018
#define IDC_RULE_ITEMS         1019
#define IDC_RULE_SAME          1020
#define IDC_RULE_START_CHAR    1021
#define IDC_RULE_END           1023
// One above its partner, as for length and repeat; IDC_RULE_START_SPIN is 1031 instead, so it
// can't be derived by adding one.
#define IDC_RULE_END_SPIN      1024
#define IDC_RULE_LENGTH        1025
#define IDC_RULE_LENGTH_SPIN   1026
#define IDC_RULE_NUMBERS       1027
#define IDC_RULE_CHARACTERS    1028
#define IDC_RULE_REPEAT        1029
#define IDC_RULE_REPEAT_SPIN   1030
#define IDC_RULE_START_SPIN    1031
#define IDC_RULE_END_CHAR      1032
#define IDC_RULE_COUNT         1036
#define IDC_RULE_OPTIONS       1037
#define IDC_RULE_PREVIEW       1041
#define IDC_RULE_FORMULA       1042
