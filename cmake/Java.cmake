# The compiler, the headers and the virtual machine all come from the JDK whose javac is on the path.
find_program(JAVAC javac REQUIRED)
file(REAL_PATH ${JAVAC} JAVA_HOME)
cmake_path(GET JAVA_HOME PARENT_PATH JAVA_HOME)
cmake_path(GET JAVA_HOME PARENT_PATH JAVA_HOME)
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)

# Joining strings the plain way spares the JVM a slow start.
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all -Werror -XDstringConcat=inline)

# pearl_jar(NAME FOLDER [JAR...]): NAME.jar beside the executables, of the sources below the folder.
function(pearl_jar name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.java)
    add_jar(${name} SOURCES ${sources} INCLUDE_JARS ${ARGN} OUTPUT_DIR ${PROJECT_BINARY_DIR})
endfunction()
