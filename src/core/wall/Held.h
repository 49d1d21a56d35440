// A member that is used like a pointer, but is never null and is copied with its owner.
#pragma once

template <typename T>
class Held
{
public:
    T* get() { return &m_value; }
    const T* get() const { return &m_value; }
    T* operator->() { return get(); }
    const T* operator->() const { return get(); }
    T& operator*() { return m_value; }
    const T& operator*() const { return m_value; }
    operator T*() { return get(); }
    operator const T*() const { return get(); }

private:
    T m_value;
};
