# Runs quintok-expert with bad input and checks that each run says what is
# wrong on one line of standard error, prints nothing else and ends with
# status 2. Arguments of a case are separated by "|".
set(good "advise|--mode|collective|--open|CHANCE|--turns|1|--upper|0|--quintok|scratched|--no-cache")
set(cases
  "advise|--mode|collective|--open|CHANCE,NINES|--turns|1|--upper|0|--quintok|scratched|--dice|1,2,3,4,5|--rolls-left|0"
  "advise|--mode|collective|--open|chance|--turns|1|--upper|0|--quintok|scratched|--dice|1,2,3,4,5|--rolls-left|0"
  "${good}|--dice|1,2,3,4,7|--rolls-left|0"
  "${good}|--dice|1,2,3,4|--rolls-left|0"
  "${good}|--dice|1,2,0,4,5|--rolls-left|1"
  "${good}|--dice|1,2,3,4,5|--rolls-left|3"
  "${good}|--dice|1,2,3,4,5|--rolls-left|4"
  "${good}|--dice|1,2,3,4,5"
  "${good}|--dice|1,2,3,4,5|--die-rolls-left|0,0,0,0,0"
  "advise|--mode|collective|--open|CHANCE|--turns|2|--upper|0|--quintok|scratched|--dice|1,2,3,4,5|--rolls-left|0"
  "advise|--mode|collective|--open||--turns|1|--upper|0|--quintok|scratched|--dice|1,2,3,4,5|--rolls-left|0"
  "advise|--mode|collective|--open|ONES,TWOS,THREES,FOURS,FIVES|--turns|1|--upper|7|--quintok|scratched|--dice|1,2,3,4,5|--rolls-left|0"
  "advise|--mode|collective|--open|CHANCE|--turns|1|--quintok|scratched|--dice|1,2,3,4,5|--rolls-left|0"
  "advise|--mode|collective|--open|CHANCE|--turns|1|--upper|0|--quintok|open|--dice|1,2,3,4,5|--rolls-left|0"
  "advise|--mode|collective|--open|CHANCE,CHANCE|--turns|1|--upper|0|--quintok|scratched|--dice|1,2,3,4,5|--rolls-left|0"
  "advise|--open|CHANCE|--turns|1|--upper|0|--quintok|scratched|--dice|1,2,3,4,5|--rolls-left|0"
  "advise|--mode|both|--open|CHANCE|--turns|1|--upper|0|--quintok|scratched|--dice|1,2,3,4,5|--rolls-left|0"
  "advise|--mode|individual|--open|CHANCE|--turns|1|--upper|0|--quintok|scratched|--dice|0,2,3,4,5|--die-rolls-left|2,2,2,2,2"
  "advise|--mode|individual|--open|CHANCE|--turns|1|--upper|0|--quintok|scratched|--dice|1,2,3,4,5|--rolls-left|0"
  "value|--games|3"
  "value|--mode|sideways"
  "value|--colour|red"
  "play|--games|0|--seed|1"
  "play|--games|10"
  "play|--games|10|--seed|minus"
  "play|--games|10|--seed|1|--level|genius"
  "advise|--mode|collective|--level|casual|--open|CHANCE|--turns|1|--upper|0|--quintok|scratched|--dice|1,2,3,4,5|--rolls-left|0"
  "juggle"
  ""
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" arguments "${case}")
  execute_process(COMMAND ${EXPERT} ${arguments}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines count)
  if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT count EQUAL 1)
    message(SEND_ERROR "quintok-expert ${case}: status ${status}, output \"${out}\", error \"${err}\"")
  endif()
endforeach()

# The same checks pass good input through: one JSON object on one line.
execute_process(COMMAND ${EXPERT} advise --mode individual --open "SMALL STRAIGHT,QUINTOK" --turns 1
                        --upper 0 --quintok open --dice 2,3,4,0,6 --die-rolls-left 1,0,2,3,0 --no-cache
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^\\{\"value\": [0-9.]+, \"choices\": \\[.*\\]\\}\n$"
   OR NOT out MATCHES "\"action\": \"roll\", \"die\": 3" OR out MATCHES "\"die\": 5")
  message(SEND_ERROR "quintok-expert advise: status ${status}, output \"${out}\", error \"${err}\"")
endif()
