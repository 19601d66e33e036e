#pragma once

namespace pearl {

/// The one instance of `T`, built on first use and destroyed when the program ends.
template <class T>
class SingleTon {
public:
    static T* getInstance() {
        static T instance;
        return &instance;
    }

    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;
    virtual ~SingleTon() = default;

protected:
    SingleTon() = default;
};

}  // namespace pearl
