# Draws the About box's logo: two boards meeting at the ridge, the base line,
# the height under the ridge and the slope angle at the foot of the left board.
import math
W,H=65,35
px=[[0]*W for _ in range(H)]
def seg(x,y,ax,ay,bx,by):
    dx,dy=bx-ax,by-ay
    t=max(0,min(1,((x-ax)*dx+(y-ay)*dy)/(dx*dx+dy*dy)))
    return math.hypot(x-(ax+t*dx),y-(ay+t*dy))
for y in range(H):
    for x in range(W):
        on=False
        # the two boards, seen from their ends, meeting at the ridge
        if seg(x,y,4,29,30.5,5)<1.8: on=True
        if seg(x,y,60,29,33.5,5)<1.8: on=True
        # the base line
        if y==31 and 2<=x<=62: on=True
        # the height b: a dashed plumb line under the ridge
        if x==32 and 7<=y<=30 and (y//2)%2==0: on=True
        # the slope angle B at the foot of the left board
        r=math.hypot(x-4,y-30); a=math.degrees(math.atan2(30-y,x-4))
        if 13.4<=r<=14.4 and 2<=a<=38: on=True
        
        px[y][x]=1 if on else 0
# The logo as a plain bitmap (PBM: 1 is black); make-pictures.sh turns it into logo.png.
print("P1")
print("# The About box's logo, 65 x 35, black on white.")
print(W, H)
for row in px:
    print(" ".join(str(c) for c in row))
