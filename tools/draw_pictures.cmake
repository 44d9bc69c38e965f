# Developer tool behind `make pictures`: draws the catalog's JPEG pictures and the application icon.
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(draw_pictures ${CMAKE_CURRENT_LIST_DIR}/draw_pictures.cpp ${CMAKE_CURRENT_LIST_DIR}/app_icon.cpp)
target_include_directories(draw_pictures PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(draw_pictures PRIVATE keycard_catalog Qt6::Gui JPEG::JPEG)
