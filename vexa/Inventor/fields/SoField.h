#ifndef VEXA_SOFIELD_H
#define VEXA_SOFIELD_H

#include <Inventor/SbName.h>
#include <Inventor/SbString.h>
#include <Inventor/SoType.h>
#include <Inventor/misc/SoNotRec.h>

class SoEngineOutput;
class SoFieldContainer;
class SoFieldList;
class SoFieldP;
class SoInput;
class SoNotList;
class SoOutput;

// The base of every field: a value held by a field container, with the
// notification of its changes, the ignored and default flags, and the
// connections that make it show the value of another field (its master) or
// of an engine output. A slave is told at once when its master changes and
// fetches the new value when it is read.
class VEXA_DLL_API SoField {
public:
  enum FieldType { NORMAL_FIELD = 0, EVENTIN_FIELD = 1, EVENTOUT_FIELD = 2, EXPOSED_FIELD = 3 };

  virtual ~SoField();

  static void initClass();
  // Registers every field class and the conversions between them.
  static void initClasses();
  static SoType getClassTypeId();
  virtual SoType getTypeId() const = 0;
  SbBool isOfType(const SoType type) const;

  void setIgnored(SbBool ignore);
  SbBool isIgnored() const;
  void setDefault(SbBool defaultValue);
  SbBool isDefault() const;

  void setContainer(SoFieldContainer * cont) { container = cont; }
  SoFieldContainer * getContainer() const { return container; }

  // Reads the value from text in file syntax; on failure the value is kept,
  // an error is posted and FALSE returned.
  SbBool set(const char * valueString);
  // The value in file syntax.
  void get(SbString & valueString) const;

  // Notifies the container and the auditors as if the value had changed.
  virtual void touch();

  virtual SbBool isSame(const SoField & field) const = 0;
  virtual void copyFrom(const SoField & field) = 0;
  int operator==(const SoField & field) const { return isSame(field); }
  int operator!=(const SoField & field) const { return !isSame(field); }

  // Engine outputs leave read-only slaves alone.
  virtual SbBool isReadOnly() const;
  void setFieldType(int type);
  int getFieldType() const;

  // Returns the previous state.
  SbBool enableNotify(const SbBool flag);
  SbBool isNotifyEnabled() const;

  // Connections. A repeated connection to the same master replaces the old
  // one; without append, connecting drops the other masters. A master of
  // another type is converted (see SoFieldConversion); FALSE with an error
  // when there is no conversion.
  SbBool connectFrom(SoField * master, SbBool notNotify = FALSE, SbBool append = FALSE);
  SbBool connectFrom(SoEngineOutput * master, SbBool notNotify = FALSE, SbBool append = FALSE);
  // A disconnected slave keeps the value it shows.
  void disconnect();
  void disconnect(SoField * master);
  void disconnect(SoEngineOutput * master);
  SbBool isConnected() const;
  SbBool isConnectedFromField() const;
  SbBool isConnectedFromEngine() const;
  SbBool getConnectedField(SoField *& master) const;
  SbBool getConnectedEngine(SoEngineOutput *& master) const;
  int getNumConnections() const;
  // The master fields; returns how many were appended.
  int getConnections(SoFieldList & masters) const;
  // The slave fields; returns how many were appended.
  int getForwardConnections(SoFieldList & slaves) const;
  // A disabled connection is kept but the field ignores its master.
  void enableConnection(SbBool flag);
  SbBool isConnectionEnabled() const;
  // Connects this field to the masters of fromField. Inside a copy with
  // connections the masters are those of the copy: the copied fields and
  // engine outputs where their containers are copied.
  void copyConnection(const SoField * fromField);

  // Fetches a fresh value from the master when the master changed since.
  void evaluate() const
  {
    if (flags.dirty) evaluateConnection();
  }

  // Reached by a change of a master, of a held object, or by an engine.
  virtual void notify(SoNotList * list);
  void addAuditor(void * auditor, const SoNotRec::Type type);
  void removeAuditor(void * auditor, const SoNotRec::Type type);

  // File reading and writing. read() reads what follows the field name in
  // a file: a value, "~" for an ignored field (alone or after the value),
  // and "= ..." for a connection, which the connection reader handles.
  virtual SbBool read(SoInput * in, const SbName & name);
  virtual void write(SoOutput * out, const SbName & name) const;
  // Whether write() has something to say: not default, ignored or connected.
  virtual SbBool shouldWrite() const;
  // The counting stage of writing: lets the connection writer count.
  virtual void countWriteRefs(SoOutput * out) const;

  // Reads "= ..." after a field value (in is just past the '='), makes the
  // connection and returns TRUE, or posts an error and returns FALSE. The
  // file reader installs it.
  typedef SbBool ConnectionReader(SoField * field, SoInput * in);
  // Writes " = ..." describing the masters of a connected field; in the
  // counting stage it only counts what it will write.
  typedef void ConnectionWriter(const SoField * field, SoOutput * out);
  static void setConnectionIO(ConnectionReader * reader, ConnectionWriter * writer);
  static ConnectionReader * getConnectionReader();
  static ConnectionWriter * getConnectionWriter();

  // Called after a copy of the container was made; fields holding objects
  // replace them by their copies.
  virtual void fixCopy(SbBool copyConnections);
  virtual SbBool referencesCopy() const;

  virtual SbBool readValue(SoInput * in) = 0;
  virtual void writeValue(SoOutput * out) const = 0;

  // Text helpers: an output writing into memory and the text it collected,
  // an input reading a string.
  static void startTextOutput(SoOutput & out);
  static SbString finishTextOutput(SoOutput & out);
  static void startTextInput(SoInput & in, const char * text);
  // TRUE when nothing but white space and comments is left in in.
  static SbBool isAtEnd(SoInput & in);

protected:
  SoField();

  // Every value change ends here: clears the default flag when asked, then
  // notifies unless the change is a fetch from a master.
  void valueChanged(SbBool resetDefault = TRUE);
  virtual void evaluateConnection() const;
  virtual void connectionStatusChanged(int numConnections);
  // Every field destructor calls it first, while the value still exists:
  // tells the sensors, lets the slaves take the value and drops the masters.
  void destroyConnections();
  // Breaks a long value: the next line starts two levels deeper than the field.
  static void writeContinuationLine(SoOutput * out);

  // RAII: while alive, changes of field neither notify nor count as fetches.
  class VEXA_DLL_API QuietScope {
  public:
    explicit QuietScope(const SoField * field);
    ~QuietScope();

  private:
    SoField * field;
    SbBool wasQuiet;
  };

private:
  friend class SoEngine;
  friend class SoEngineOutput;
  friend class SoFieldP;

  SoField(const SoField &) = delete;
  SoField & operator=(const SoField &) = delete;

  SbBool isNotificationAllowed() const;
  void passNotification(SoNotList * list);
  SbBool reachedFromMaster(const SoNotList * list);
  SoFieldP * connectionData();
  void engineOutputDying(SoEngineOutput * output);

  static SoType classTypeId;

  SoFieldContainer * container;
  SoFieldP * pimpl;
  // Time stamp of the notification the field is passing on, 0 when none.
  uint32_t notifyStamp;
  struct Flags {
    unsigned int ignored : 1;
    unsigned int isDefault : 1;
    unsigned int notifyEnabled : 1;
    unsigned int connectionEnabled : 1;
    // The master changed since the value was last fetched.
    unsigned int dirty : 1;
    unsigned int evaluating : 1;
    // A fetch of the master led back to this field (a connection loop): the
    // engine in the loop leaves the field as it was, so the loop settles.
    unsigned int loopCut : 1;
    // Changes do not notify: a fetch, an engine writing during a fetch, a
    // value being read.
    unsigned int quiet : 1;
    // Created by a converted engine connection, owned by its slave.
    unsigned int carrier : 1;
    unsigned int fieldType : 2;
  } flags;
};

#endif
