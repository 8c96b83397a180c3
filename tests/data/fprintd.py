"""A python3-dbusmock template of fprintd with one reader. The tests touch it through the mock interface."""

import dbus
import dbusmock

BUS_NAME = 'net.reactivated.Fprint'
MAIN_OBJ = '/net/reactivated/Fprint/Manager'
MAIN_IFACE = 'net.reactivated.Fprint.Manager'
SYSTEM_BUS = True

DEVICE = '/net/reactivated/Fprint/Device/0'
DEVICE_IFACE = 'net.reactivated.Fprint.Device'


def refuse(name):
    raise dbus.exceptions.DBusException(name, name='net.reactivated.Fprint.Error.' + name)


def transition(manager, source, target, error):
    def method(*_):
        if manager.state != source:
            refuse(error)
        manager.state = target
    return method


def load(manager, _parameters):
    manager.state = 'free'
    manager.enrolled = True
    manager.AddMethod(MAIN_IFACE, 'GetDefaultDevice', '', 'o', f'ret = "{DEVICE}"')
    manager.AddObject(DEVICE, DEVICE_IFACE, {}, [])
    dbusmock.get_object(DEVICE).AddMethods(DEVICE_IFACE, [
        ('ListEnrolledFingers', 's', 'as',
         lambda *_: ['right-index-finger'] if manager.enrolled else refuse('NoEnrolledPrints')),
        ('Claim', 's', '', transition(manager, 'free', 'claimed', 'AlreadyInUse')),
        ('VerifyStart', 's', '', transition(manager, 'claimed', 'verifying', 'AlreadyInUse')),
        ('VerifyStop', '', '', lambda *_: stop(manager)),
        ('Release', '', '', transition(manager, 'claimed', 'free', 'ClaimDevice')),
    ])


def stop(manager):
    if manager.state not in ('verifying', 'verified'):
        refuse('NoActionInProgress')
    manager.state = 'claimed'


@dbus.service.method(dbusmock.MOCK_IFACE, out_signature='s')
def State(manager):
    return manager.state


@dbus.service.method(dbusmock.MOCK_IFACE)
def RemoveFingers(manager):
    manager.enrolled = False


@dbus.service.method(dbusmock.MOCK_IFACE, in_signature='sb')
def Touch(manager, status, done):
    if done:
        manager.state = 'verified'
    dbusmock.get_object(DEVICE).EmitSignal(DEVICE_IFACE, 'VerifyStatus', 'sb', [status, done])
